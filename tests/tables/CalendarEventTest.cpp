// Calendar events: on which dates they occur, their next occurrence, their
// regions and their records; the day fields of calendar cells.
#include "platform/classlib/CArchive.h"
#include "platform/graphics/ArchiveRoundTrip.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEvent.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "tables/GlyphFieldCalendarEvent.h"

#include <gtest/gtest.h>

namespace {

int Day(int year, int month, int day)
{
    return CalendarDates::DayNumber(year, month, day);
}

CalendarEvent MakeEvent(int year, int month, int day, bool yearly, int literal)
{
    CalendarEvent event;
    event.SetDate(year, month, day);
    event.SetYearly(yearly);
    event.SetLiteral(literal);
    return event;
}

} // namespace

TEST(CalendarDates, DayNumbersAndWeekdaysRoundTrip)
{
    struct Case {
        int year, month, day;
        int number;
        int weekday; // 1 = Sunday
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 7},   {1900, 1, 1, 2, 2},      {1900, 2, 28, 60, 4},   {1900, 3, 1, 61, 5},
        {2000, 2, 29, 36585, 3}, {2025, 10, 13, 45943, 2}, {2026, 3, 1, 46082, 1}, {2024, 12, 31, 45657, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(Day(c.year, c.month, c.day), c.number);
        EXPECT_EQ(CalendarDates::WeekdayOfDayNumber(c.number), c.weekday);
        int y, m, d;
        CalendarDates::DateOfDayNumber(c.number, y, m, d);
        EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day);
    }
    EXPECT_FALSE(CalendarDates::IsValidDate(1900, 2, 29));
    EXPECT_TRUE(CalendarDates::IsValidDate(2000, 2, 29));
    EXPECT_FALSE(CalendarDates::IsValidDate(2025, 4, 31));
    EXPECT_FALSE(CalendarDates::IsValidDate(2025, 13, 1));
}

TEST(CalendarEvent, OccursOnFollowsTheLiteralAndWeekdayRules)
{
    struct Case {
        const char* name;
        CalendarEvent event;
        int date;
        bool occurs;
    };
    const Case cases[] = {
        {"a one-off on its own day", MakeEvent(2025, 12, 25, false, 1), Day(2025, 12, 25), true},
        {"a one-off a year later", MakeEvent(2025, 12, 25, false, 1), Day(2026, 12, 25), false},
        {"yearly literal a year later", MakeEvent(2025, 12, 25, true, 1), Day(2026, 12, 25), true},
        {"yearly literal, another day", MakeEvent(2025, 12, 25, true, 1), Day(2026, 12, 24), false},
        {"second Monday of October moves to the 12th", MakeEvent(2025, 10, 13, true, 0), Day(2026, 10, 12), true},
        {"second Monday: not the same date", MakeEvent(2025, 10, 13, true, 0), Day(2026, 10, 13), false},
        {"last Friday of November is the fourth in 2026", MakeEvent(2025, 11, 28, true, 0), Day(2026, 11, 27), true},
        {"last Friday: not the Friday before", MakeEvent(2025, 11, 28, true, 0), Day(2026, 11, 20), false},
        {"first Sunday of March", MakeEvent(2026, 3, 1, true, 0), Day(2027, 3, 7), true},
        {"a weekday rule needs the same month", MakeEvent(2025, 10, 13, true, 0), Day(2026, 11, 9), false},
        {"29 February of a leap year, literal", MakeEvent(2024, 2, 29, true, 1), Day(2028, 2, 29), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event.OccursOn(c.date), c.occurs);
    }
    CalendarEvent invalid;
    invalid.SetDate(2025, 2, 30);
    EXPECT_FALSE(invalid.IsDateValid());
    EXPECT_FALSE(invalid.OccursOn(invalid.GetDayNumber()));
}

TEST(CalendarEvent, NextOccurrenceLooksForwardFromToday)
{
    struct Case {
        const char* name;
        CalendarEvent event;
        int today;
        bool found;
        int next;
    };
    const Case cases[] = {
        {"yearly Christmas still ahead this year", MakeEvent(2019, 12, 25, true, 1), Day(2026, 6, 1), true,
         Day(2026, 12, 25)},
        {"yearly Christmas past this year", MakeEvent(2019, 12, 25, true, 1), Day(2026, 12, 26), true,
         Day(2027, 12, 25)},
        {"yearly event dated after today", MakeEvent(2027, 3, 4, true, 1), Day(2026, 6, 1), true, Day(2027, 3, 4)},
        {"a past one-off has none", MakeEvent(2020, 3, 4, false, 1), Day(2026, 6, 1), false, 0},
        {"a future one-off is its date", MakeEvent(2030, 3, 4, false, 1), Day(2026, 6, 1), true, Day(2030, 3, 4)},
        {"second Monday of October", MakeEvent(2025, 10, 13, true, 0), Day(2026, 1, 1), true, Day(2026, 10, 12)},
        {"last Friday of November", MakeEvent(2025, 11, 28, true, 0), Day(2026, 1, 1), true, Day(2026, 11, 27)},
        {"29 February falls on the 28th in common years", MakeEvent(2024, 2, 29, true, 1), Day(2025, 1, 1), true,
         Day(2025, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int next = 0;
        EXPECT_EQ(c.event.NextOccurrence(c.today, next), c.found);
        if (c.found) {
            EXPECT_EQ(next, c.next);
        }
    }
}

TEST(CalendarEvent, CountryCodesAndDisplayText)
{
    CalendarEvent event;
    event.SetCountryCodes(L"44, 1,,x");
    EXPECT_EQ(event.GetCountryList(), (std::vector<int>{44, 1, 0}));
    EXPECT_TRUE(event.AppliesToCountry(44));
    EXPECT_TRUE(event.AppliesToCountry(1));
    EXPECT_FALSE(event.AppliesToCountry(33));
    EXPECT_FALSE((CalendarEventCountryFilter{33}(event)));
    EXPECT_FALSE((CalendarEventDateFilter{event.GetDayNumber(), 33}(event)));
    EXPECT_TRUE((CalendarEventDateFilter{event.GetDayNumber(), 44}(event)));
    CalendarEvent everywhere;
    EXPECT_TRUE((CalendarEventCountryFilter{33}(everywhere)));

    event.SetText(L"Line one\r\nline two");
    EXPECT_EQ(event.GetDisplayText(), L"Line one line two");
}

TEST(CalendarEvent, RecordsKeepEveryStoredValue)
{
    CalendarEvent from(CalendarEvent::kDocument);
    from.SetDate(2025, 11, 28);
    from.SetText(L"Fair");
    from.SetYearly(true);
    from.SetLiteral(0);
    from.SetCountryCodes(L"1033,2057");
    CalendarEvent loaded;
    vt::test::ArchiveRoundTrip(from, loaded);
    EXPECT_TRUE(loaded == from);
    EXPECT_EQ(loaded.GetCountryList(), (std::vector<int>{1033, 2057}));

    // Named properties, through XML; the region list follows the text.
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"event", true);
    ASSERT_TRUE(from.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* back = in->GetFork(L"event", true);
    ASSERT_TRUE(XMLReadProperties(back, xml));
    CalendarEvent read;
    ASSERT_TRUE(read.SetProperties(back));
    EXPECT_TRUE(read == from);
    EXPECT_FALSE(read.AppliesToCountry(33));

    // A damaged record is refused.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 7;
        ar << schema;
        ar.Close();
    }
    CMemFile in2(file.Detach());
    CArchive ar(&in2, CArchive::load);
    CalendarEvent damaged;
    EXPECT_ANY_THROW(damaged.Serialize(ar));
}

TEST(CalendarFields, DateFieldsShowTheDayWithItsSuffix)
{
    const std::pair<int, const wchar_t*> ordinals[] = {{0, L"1st"},   {1, L"2nd"},   {2, L"3rd"},  {3, L"4th"},
                                                       {10, L"11th"}, {11, L"12th"}, {12, L"13th"}, {20, L"21st"},
                                                       {21, L"22nd"}, {22, L"23rd"}, {23, L"24th"}, {30, L"31st"}};
    for (const auto& [index, text] : ordinals)
        EXPECT_EQ(GlyphFieldCalendarDate(index, true).Expand(), text) << index;
    EXPECT_EQ(GlyphFieldCalendarDate(8, false).Expand(), L"9");
    EXPECT_EQ(GlyphFieldCalendarDate::OrdinalSuffix(31), L"");
    EXPECT_EQ(GlyphFieldCalendarDate::GetDescription(), L"{Date}");
    EXPECT_EQ(GlyphFieldCalendarEvent::GetDescription(), L"{Calendar Event}");

    EXPECT_FALSE(GlyphFieldCalendarEvent(true, L"Fair").IsEqual(GlyphFieldCalendarEvent(false, L"Fair")));
    EXPECT_TRUE(GlyphFieldCalendarEvent(true, L"Fair").IsEqual(GlyphFieldCalendarEvent(true, L"Fair")));
    EXPECT_FALSE(GlyphFieldCalendarDate(3, true).IsEqual(GlyphFieldCalendarDate(3, false)));
}

TEST(CalendarFields, PropertiesLeaveDefaultsOut)
{
    auto roundTrip = [](const Story::CGlyphField& from, Story::CGlyphField& into, bool loadDefaults) {
        auto out = OCClassPropertySession::Create();
        IClassProperty* node = out->GetFork(L"glyph", true);
        from.WriteProperties(node);
        std::string xml;
        EXPECT_TRUE(WriteProperties(node, xml));
        auto in = OCClassPropertySession::Create();
        in->SetLoadDefaults(loadDefaults);
        IClassProperty* back = in->GetFork(L"glyph", true);
        EXPECT_TRUE(XMLReadProperties(back, xml));
        return into.ReadProperties(back) ? xml : std::string();
    };
    GlyphFieldCalendarDate date(4, true);
    GlyphFieldCalendarDate dateBack;
    roundTrip(date, dateBack, false);
    EXPECT_TRUE(dateBack.IsEqual(date));
    // Stored without "date": the 1st when defaults are applied.
    GlyphFieldCalendarDate first;
    GlyphFieldCalendarDate firstBack(9, true);
    const std::string xml = roundTrip(first, firstBack, true);
    EXPECT_EQ(xml.find("date"), std::string::npos);
    EXPECT_EQ(firstBack.Expand(), L"1");

    GlyphFieldCalendarEvent event(true, L"Fair");
    GlyphFieldCalendarEvent eventBack;
    roundTrip(event, eventBack, false);
    EXPECT_TRUE(eventBack.IsEqual(event));
}
