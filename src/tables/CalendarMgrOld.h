#pragma once
// The styles older documents name: read when their calendars are converted.
#include "tables/CalendarMgr.h"

class CalendarMgrOld : public CalendarMgr {
public:
    // "CalendarStylesOld" in the user's settings.
    static CalendarMgrOld& Instance();
    explicit CalendarMgrOld(OCRegistry* registry, std::wstring keyName = L"CalendarStylesOld")
        : CalendarMgr(std::move(keyName), registry)
    {
    }

protected:
    const std::vector<std::pair<std::wstring, std::wstring>>& DefaultRows() const override;
};
