#include "document/recent/RecentFileItem.h"

#include "platform/common/props/IClassProperty.h"

#include <chrono>

VT_IMPLEMENT_SERIAL(RecentFileItem, CObject, VERSIONABLE_SCHEMA | 1)

uint64_t RecentFileItem::Now()
{
    // 1601-01-01 to 1970-01-01 in 100-nanosecond units.
    constexpr uint64_t kEpochOffset = 116444736000000000ULL;
    const auto sinceUnix = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return kEpochOffset + static_cast<uint64_t>(sinceUnix.count() / 100);
}

bool RecentFileItem::GetProperties(IClassProperty* bag) const
{
    bag->AddAttribute(L"FileName", CVariant(m_fileName));
    bag->AddAttribute(L"FileTime", CVariant(static_cast<unsigned long long>(m_fileTime)));
    return true;
}

bool RecentFileItem::SetProperties(IClassProperty* bag)
{
    CVariant value;
    if (bag->GetAttribute(L"FileName", value))
        m_fileName = value.ToString();
    if (bag->GetAttribute(L"FileTime", value))
        m_fileTime = value.ToUInt64();
    else if (bag->GetLoadDefaults())
        m_fileTime = 0;
    return true;
}
