#pragma once
// A set of calendar styles kept as rows under one settings key, one value
// per style named after it. The built-in rows are written there the first
// time the key is missing; from then on the settings are the source, so
// styles can be edited or added outside the program.
#include "tables/CalendarData.h"

#include <memory>
#include <string>
#include <vector>

class OCRegistry;

class CalendarMgr {
public:
    // The current set ("CalendarStyles") in the user's settings; it loads once.
    static CalendarMgr& Instance();
    // A set over the given settings tree (not owned).
    CalendarMgr(std::wstring keyName, OCRegistry* registry);
    virtual ~CalendarMgr();
    CalendarMgr(const CalendarMgr&) = delete;
    CalendarMgr& operator=(const CalendarMgr&) = delete;

    // Reads the rows once; a missing key is filled with the built-in rows.
    virtual void Load();
    virtual void WriteDefaultStyles();
    // The first style of the name, case ignored; null when there is none.
    const CalendarData* FindStyle(const std::wstring& name) const;
    const std::vector<std::unique_ptr<CalendarData>>& GetStyles() const { return m_styles; }
    const std::wstring& GetKeyName() const { return m_keyName; }

protected:
    // The built-in rows, as (name, row) pairs in the order written.
    virtual const std::vector<std::pair<std::wstring, std::wstring>>& DefaultRows() const;

private:
    std::vector<std::unique_ptr<CalendarData>> m_styles;
    std::wstring m_keyName;
    OCRegistry* m_registry;
    bool m_loaded = false;
};
