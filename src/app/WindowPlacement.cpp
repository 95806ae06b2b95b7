#include "app/WindowPlacement.h"

#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

#include <cstring>
#include <vector>

static_assert(sizeof(WindowPlacementRecord) == WindowPlacement::kRecordSize);

WindowPlacement::WindowPlacement(std::wstring valueName, OCRegistry* registry)
    : m_name(std::move(valueName)), m_registry(registry)
{
}

OCRegistry* WindowPlacement::Registry() const
{
    return m_registry ? m_registry : OCAppRegistry::Instance().GetRegistry(0);
}

bool WindowPlacement::Save(const WindowPlacementRecord& placement)
{
    if (OCRegistry* registry = Registry())
        registry->SetBinary(L"", m_name, &placement, sizeof placement);
    return true;
}

bool WindowPlacement::Restore(WindowPlacementRecord& placement, const IsVisible& visible) const
{
    OCRegistry* registry = Registry();
    std::vector<uint8_t> bytes;
    if (!registry || !registry->Get(L"", m_name, bytes) || bytes.size() != kRecordSize)
        return false;
    WindowPlacementRecord read;
    std::memcpy(&read, bytes.data(), kRecordSize);
    if (!visible || !visible(read.left, read.top, read.right, read.bottom))
        return false;
    placement = read;
    return true;
}
