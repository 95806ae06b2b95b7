#include "app/frame/FrameLayoutStore.h"

#include "platform/system/OCRegistry.h"

namespace {
constexpr const wchar_t* kPlacementName = L"MainWindow";
constexpr const wchar_t* kLayoutName = L"Layout";
} // namespace

FrameLayoutStore::FrameLayoutStore(OCRegistry& registry, std::wstring profile)
    : m_registry(registry), m_profile(std::move(profile))
{
}

FrameLayoutStore::Start FrameLayoutStore::GetStart(const WindowPlacement::IsVisible& visible) const
{
    Start start;
    WindowPlacementRecord record;
    if (!WindowPlacement(kPlacementName, &m_registry).Restore(record, visible))
        return start;
    start.placement = record;
    start.maximised = record.showCommand == kShowMaximized;
    return start;
}

void FrameLayoutStore::SavePlacement(const WindowPlacementRecord& placement, bool minimised)
{
    if (minimised)
        return;
    WindowPlacement(kPlacementName, &m_registry).Save(placement);
}

void FrameLayoutStore::SaveTooltipOptions(bool toolbarTips, bool shortcutsInTips)
{
    m_registry.Set(L"", L"EnableToolbarTooltip", toolbarTips ? 1 : 0);
    m_registry.Set(L"", L"ShowTooltipAccelerators", shortcutsInTips ? 1 : 0);
}

void FrameLayoutStore::SaveBarLayout(const std::wstring& layout)
{
    m_registry.Set(m_profile, kLayoutName, layout);
}

std::wstring FrameLayoutStore::LoadBarLayout() const
{
    return m_registry.GetString(m_profile, kLayoutName);
}
