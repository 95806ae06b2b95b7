#pragma once
// One dated entry a calendar prints in the cell of its day: a public holiday
// or a personal event. It happens once, every year on the same day of the
// same month (the literal rule), or every year on the same weekday position
// in the month (the second Monday, the last Friday).
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <string>
#include <vector>

class CalendarEvent : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CalendarEvent)
public:
    static constexpr int kSchema = 1;
    enum Source { kRegistry = 0, kDocument = 1 };

    // Dated today.
    CalendarEvent();
    explicit CalendarEvent(Source source);
    // The stored values (not the parsed country list or the display text).
    CalendarEvent(const CalendarEvent& other);
    CalendarEvent& operator=(const CalendarEvent&) = delete;
    bool operator==(const CalendarEvent& other) const;

    // Days from 30 December 1899; an invalid date never equals another.
    int GetDayNumber() const { return m_day; }
    bool IsDateValid() const { return m_valid; }
    void SetDayNumber(int day, bool valid = true)
    {
        m_day = day;
        m_valid = valid;
    }
    // Month 1..12; a date that does not exist is kept as invalid.
    void SetDate(int year, int month, int day);
    // -1 for each part of an invalid date.
    void GetDate(int& year, int& month, int& day) const;

    const std::wstring& GetText() const { return m_text; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    bool IsYearly() const { return m_yearly; }
    void SetYearly(bool on) { m_yearly = on; }
    int GetLiteral() const { return m_literal; }
    void SetLiteral(int literal) { m_literal = literal; }
    Source GetSource() const { return m_source; }
    void SetSource(Source source) { m_source = source; }
    const std::wstring& GetCountryCodes() const { return m_countryCodes; }
    void SetCountryCodes(std::wstring codes);
    void ParseCountryCodes();
    const std::vector<int>& GetCountryList() const { return m_countryList; }
    // True when the list is empty or holds the code.
    bool AppliesToCountry(int code) const;
    // The text with each CR LF as one space.
    const std::wstring& GetDisplayText() const;

    bool OccursOn(int dayNumber) const;
    // The first occurrence on or after `today` (false for a past one-off).
    bool NextOccurrence(int today, int& next) const;
    bool NextOccurrence(int& next) const;
    static int Today();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "CalendarEvent"; }

private:
    int m_day = 0;
    bool m_valid = true;
    std::wstring m_text;
    bool m_yearly = false;
    int m_literal = 1;
    std::wstring m_countryCodes;
    Source m_source = kRegistry;
    std::vector<int> m_countryList;
    mutable std::wstring m_display;
};

// Whether an event is printed on a date for a region.
struct CalendarEventDateFilter {
    int day;
    int country;
    bool operator()(const CalendarEvent& event) const
    {
        if (!event.GetCountryCodes().empty() && !event.AppliesToCountry(country))
            return false;
        return event.OccursOn(day);
    }
};

// Whether an event belongs to a region at all.
struct CalendarEventCountryFilter {
    int country;
    bool operator()(const CalendarEvent& event) const
    {
        return event.GetCountryCodes().empty() || event.AppliesToCountry(country);
    }
};
