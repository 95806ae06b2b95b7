#pragma once
// One entry of the recent-files list: the path as it was added and when
// (UTC, in 100-nanosecond units since 1 January 1601). Kept only through
// its named properties.
#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>

class RecentFileItem : public CObject, public virtual IPropHandler, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(RecentFileItem)

public:
    RecentFileItem() = default;
    RecentFileItem(std::wstring fileName, uint64_t fileTime) : m_fileName(std::move(fileName)), m_fileTime(fileTime) {}

    const std::wstring& GetFileName() const { return m_fileName; }
    uint64_t GetFileTime() const { return m_fileTime; }

    // The clock in the entries' unit.
    static uint64_t Now();

    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "RecentFileItem"; }

private:
    std::wstring m_fileName;
    uint64_t m_fileTime = 0;
};
