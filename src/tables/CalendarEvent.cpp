#include "tables/CalendarEvent.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "tables/CalendarDates.h"

#include <algorithm>
#include <cwctype>
#include <ctime>

VT_IMPLEMENT_SERIAL(CalendarEvent, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kSourceNames[] = {L"Registry", L"Document"};

// A date's position in its month: the weekday and which week, or the last.
struct WeekPosition {
    int weekday;
    int week;
    bool last;
};

WeekPosition PositionOf(int year, int month, int day, int dayNumber)
{
    return {CalendarDates::WeekdayOfDayNumber(dayNumber), (day - 1) / 7,
            day + 7 > CalendarDates::DaysInMonth(year, month - 1)};
}

} // namespace

CalendarEvent::CalendarEvent() : m_day(Today()) {}

CalendarEvent::CalendarEvent(Source source) : m_day(Today()), m_source(source) {}

CalendarEvent::CalendarEvent(const CalendarEvent& other)
    : IPropHandler(), CObject(), m_day(other.m_day), m_valid(other.m_valid), m_text(other.m_text),
      m_yearly(other.m_yearly), m_literal(other.m_literal), m_countryCodes(other.m_countryCodes),
      m_source(other.m_source)
{
}

bool CalendarEvent::operator==(const CalendarEvent& other) const
{
    return m_valid && other.m_valid && m_day == other.m_day && m_text == other.m_text &&
           m_yearly == other.m_yearly && m_literal == other.m_literal && m_countryCodes == other.m_countryCodes &&
           m_source == other.m_source;
}

int CalendarEvent::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalendarDates::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void CalendarEvent::SetDate(int year, int month, int day)
{
    m_valid = CalendarDates::IsValidDate(year, month, day);
    m_day = m_valid ? CalendarDates::DayNumber(year, month, day) : 0;
}

void CalendarEvent::GetDate(int& year, int& month, int& day) const
{
    if (!m_valid) {
        year = month = day = -1;
        return;
    }
    CalendarDates::DateOfDayNumber(m_day, year, month, day);
}

void CalendarEvent::SetCountryCodes(std::wstring codes)
{
    m_countryCodes = std::move(codes);
    ParseCountryCodes();
}

void CalendarEvent::ParseCountryCodes()
{
    m_countryList.clear();
    size_t start = 0;
    while (start <= m_countryCodes.size()) {
        size_t end = m_countryCodes.find(L',', start);
        if (end == std::wstring::npos)
            end = m_countryCodes.size();
        const std::wstring piece = m_countryCodes.substr(start, end - start);
        if (!piece.empty())
            m_countryList.push_back(int(std::wcstol(piece.c_str(), nullptr, 10)));
        start = end + 1;
    }
}

bool CalendarEvent::AppliesToCountry(int code) const
{
    return m_countryList.empty() || std::find(m_countryList.begin(), m_countryList.end(), code) != m_countryList.end();
}

const std::wstring& CalendarEvent::GetDisplayText() const
{
    if (m_display.empty()) {
        m_display = m_text;
        for (size_t at = m_display.find(L"\r\n"); at != std::wstring::npos; at = m_display.find(L"\r\n", at + 1))
            m_display.replace(at, 2, L" ");
    }
    return m_display;
}

bool CalendarEvent::OccursOn(int dayNumber) const
{
    if (!m_valid)
        return false;
    if (m_day == dayNumber)
        return true;
    if (!m_yearly)
        return false;
    int ey, em, ed, y, m, d;
    GetDate(ey, em, ed);
    CalendarDates::DateOfDayNumber(dayNumber, y, m, d);
    if (m != em)
        return false;
    if (m_literal != 0)
        return d == ed;
    const WeekPosition mine = PositionOf(ey, em, ed, m_day);
    const WeekPosition theirs = PositionOf(y, m, d, dayNumber);
    if (mine.weekday != theirs.weekday)
        return false;
    return mine.last ? theirs.last : mine.week == theirs.week;
}

bool CalendarEvent::NextOccurrence(int& next) const
{
    return NextOccurrence(Today(), next);
}

bool CalendarEvent::NextOccurrence(int today, int& next) const
{
    if (!m_valid)
        return false;
    int ey, em, ed;
    GetDate(ey, em, ed);
    if (m_literal != 0) {
        if (!m_yearly) {
            next = m_day;
            return m_day > today;
        }
        // A 29 February falls on the 28th in common years.
        for (int y = ey; y <= 9999; ++y) {
            const int day = std::min(ed, CalendarDates::DaysInMonth(y, em - 1));
            const int candidate = CalendarDates::DayNumber(y, em, day);
            if (candidate > today) {
                next = candidate;
                return true;
            }
        }
        return false;
    }
    const WeekPosition mine = PositionOf(ey, em, ed, m_day);
    for (int y = ey; y <= 9999; ++y) {
        const int days = CalendarDates::DaysInMonth(y, em - 1);
        int d = mine.last ? days : 1 + 7 * mine.week;
        const int step = mine.last ? -1 : 1;
        while (d >= 1 && d <= days && CalendarDates::WeekdayOfDayNumber(CalendarDates::DayNumber(y, em, d)) != mine.weekday)
            d += step;
        if (d < 1 || d > days)
            continue;
        const int candidate = CalendarDates::DayNumber(y, em, d);
        if (candidate > today) {
            next = candidate;
            return true;
        }
    }
    return false;
}

void CalendarEvent::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    double date = m_day;
    int32_t status = m_valid ? 0 : 1;
    OCFF::Serialize(ar, date);
    OCFF::Serialize(ar, status);
    OCFF::Serialize(ar, m_text);
    OCFF::SerializeAsBool(ar, m_yearly);
    int32_t literal = m_literal;
    OCFF::Serialize(ar, literal);
    std::wstring unused;
    OCFF::Serialize(ar, unused);
    int32_t source = m_source;
    OCFF::Serialize(ar, source);
    if (schema >= 1)
        OCFF::Serialize(ar, m_countryCodes);
    if (ar.IsLoading()) {
        if (!(date > -700000.0 && date < 3000000.0) || source < kRegistry || source > kDocument)
            ar.ThrowArchive(CArchiveException::genericException);
        m_day = int(date);
        m_valid = status == 0;
        m_literal = literal;
        m_source = Source(source);
        if (schema < 1)
            m_countryCodes.clear();
        m_display.clear();
        ParseCountryCodes();
    }
}

bool CalendarEvent::GetProperties(IClassProperty* bag) const
{
    const bool all = bag->GetSaveDefaults();
    bag->AddAttribute(L"DT", CVariant(int32_t(m_day)));
    bag->AddAttribute(L"Test", CVariant(m_text));
    if (all || m_yearly)
        bag->AddAttribute(L"RecurYearly", CVariant(m_yearly));
    if (all || m_literal != 1)
        bag->AddAttribute(L"Literal", CVariant(int32_t(m_literal)));
    bag->AddAttribute(L"CountryCodes", CVariant(m_countryCodes));
    if (all || m_source != kRegistry)
        bag->AddAttribute(L"Source", CVariant(std::wstring(kSourceNames[m_source])));
    return true;
}

bool CalendarEvent::SetProperties(IClassProperty* bag)
{
    const bool reset = bag->GetLoadDefaults();
    if (bag->HasAttribute(L"DT"))
        SetDayNumber(int(bag->GetAttributeInt(L"DT")));
    else if (reset)
        SetDayNumber(0);
    if (bag->HasAttribute(L"Test"))
        m_text = bag->GetAttributeStr(L"Test");
    else if (reset)
        m_text.clear();
    if (bag->HasAttribute(L"RecurYearly"))
        m_yearly = bag->GetAttributeInt(L"RecurYearly") != 0;
    else if (reset)
        m_yearly = false;
    if (bag->HasAttribute(L"Literal"))
        m_literal = int(bag->GetAttributeInt(L"Literal"));
    else if (reset)
        m_literal = 1;
    if (bag->HasAttribute(L"CountryCodes"))
        m_countryCodes = bag->GetAttributeStr(L"CountryCodes");
    else if (reset)
        m_countryCodes.clear();
    const std::wstring source = bag->GetAttributeStr(L"Source");
    if (source == kSourceNames[kRegistry] || source == kSourceNames[kDocument])
        m_source = source == kSourceNames[kDocument] ? kDocument : kRegistry;
    else if (reset)
        m_source = kRegistry;
    // The list decides which regions see the event: it must follow the text.
    ParseCountryCodes();
    m_display.clear();
    return true;
}
