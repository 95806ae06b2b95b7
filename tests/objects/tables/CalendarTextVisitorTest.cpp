// The calendar text pass writes each day's holidays and personal events
// from an event store into a calendar; the events pass reads the personal
// ones back as dated events.
#include "TableTestFixture.h"

#include "objects/tables/CalendarGetEventsVisitor.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/CalendarTextVisitor.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarFieldSelector.h"
#include "tables/GlyphFieldCalendarEvent.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CalendarTableObject> Calendar(int kind, int year, int month)
{
    RegisterTableTestClasses();
    auto calendar = std::make_unique<CalendarTableObject>();
    calendar->SetLayoutKind(kind);
    calendar->SetYearMonth(year, month);
    calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
    calendar->BuildInto(nullptr);
    return calendar;
}

// The event texts of a day's cell, in order.
std::vector<std::wstring> EventsOn(const CalendarTableObject& calendar, int day)
{
    int column = 0;
    int row = 0;
    EXPECT_TRUE(calendar.GetCellOfDay(day - 1, column, row));
    std::vector<std::wstring> texts;
    for (const auto& [offset, glyph] : calendar.GetTable()->GetCell(column, row)->GetStory()->GetPlaceHolders())
        if (const auto* event = dynamic_cast<const GlyphFieldCalendarEvent*>(glyph.get()))
            texts.push_back(event->GetText());
    return texts;
}

std::unique_ptr<CalendarEvent> Personal(const wchar_t* text, int year, int month, int day)
{
    auto event = std::make_unique<CalendarEvent>();
    event->SetText(text);
    event->SetDate(year, month, day);
    return event;
}

} // namespace

TEST(CalendarTextVisitor, EachDayGetsItsEventsAtOneSize)
{
    TestStoryRoot root;
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    installation.Set(L"Default Events\\Saint", L"Display Name", L"Saint's Day");
    installation.Set(L"Default Events\\Saint", L"Date", L"17032001");
    installation.Set(L"Default Events\\Saint", L"Literal", 1);
    installation.Set(L"Default Events\\Saint", L"Repeat", 1);
    installation.Set(L"Default Events\\Local", L"Display Name", L"Local Fair");
    installation.Set(L"Default Events\\Local", L"Country Code", L"1031");
    installation.Set(L"Default Events\\Local", L"Date", L"09032026");
    CalendarEventManager store(&installation, nullptr);
    auto trip = Personal(L"Trip", 2026, 3, 9);
    store.AddEvent(trip);
    auto leap = Personal(L"Leap", 2024, 2, 29);
    store.AddEvent(leap);

    struct Case {
        const char* name;
        int kind;
        int month;
        bool holidays, personal;
        int day;
        std::vector<std::wstring> events;
    };
    const Case cases[] = {
        {"holiday and personal event on one day, other region", 0, 2, true, true, 9, {L"Trip"}},
        {"a yearly holiday", 0, 2, true, true, 17, {L"Saint's Day"}},
        {"holidays off", 2, 2, false, true, 17, {}},
        {"personal events off", 3, 2, true, false, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto calendar = Calendar(c.kind, 2026, c.month);
        CalendarTextVisitor pass(c.holidays, c.personal, 2057);
        pass.SetEventManager(&store);
        pass.VisitCalendarTableObject(calendar.get());
        EXPECT_EQ(EventsOn(*calendar, c.day), c.events);
    }

    // The region's own holiday joins the personal event; both days share one size.
    auto calendar = Calendar(0, 2026, 2);
    CalendarTextVisitor pass(true, true, 1031);
    pass.SetEventManager(&store);
    pass.VisitCalendarTableObject(calendar.get());
    EXPECT_EQ(EventsOn(*calendar, 9), (std::vector<std::wstring>{L"Local Fair", L"Trip"}));
    std::vector<int> sizes;
    for (int day : {9, 17}) {
        int column = 0;
        int row = 0;
        calendar->GetCellOfDay(day - 1, column, row);
        Table::CCell& cell = *calendar->GetTable()->GetCell(column, row);
        CalendarEventSelector events;
        events.SelectIn(cell);
        for (const auto& range : events.GetRanges())
            sizes.push_back(cell.GetStory()->GetGlyphAtts(range.from)->Get(Story::GlyphAttNo::kSize)->ToInt());
    }
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_EQ(sizes[0], sizes[2]);

    // Switched off again, the events written before are taken out.
    CalendarTextVisitor none(false, false, 1031);
    none.SetEventManager(&store);
    none.VisitCalendarTableObject(calendar.get());
    EXPECT_TRUE(EventsOn(*calendar, 9).empty());
    EXPECT_TRUE(EventsOn(*calendar, 17).empty());

    // February of leap and common years.
    auto leapYear = Calendar(2, 2024, 1);
    CalendarTextVisitor leapPass(false, true, 2057);
    leapPass.SetEventManager(&store);
    leapPass.VisitCalendarTableObject(leapYear.get());
    EXPECT_EQ(EventsOn(*leapYear, 29), (std::vector<std::wstring>{L"Leap"}));
}

TEST(CalendarGetEventsVisitor, PersonalEventsComeBackDatedOnTheirDays)
{
    TestStoryRoot root;
    auto calendar = Calendar(3, 2026, 2);
    calendar->SetDayEvents(8, {L"Holiday"}, {L"Two\nlines", L"Trip"}, 1000);
    calendar->SetDayEvents(30, {}, {L"Last"}, 1000);
    CalendarGetEventsVisitor pass;
    pass.VisitCalendarTableObject(calendar.get());
    const auto events = pass.TakeEvents();
    ASSERT_EQ(events.size(), 3u) << "holidays are not read back";
    EXPECT_EQ(events[0]->GetText(), L"Two\r\nlines");
    EXPECT_EQ(events[1]->GetText(), L"Trip");
    EXPECT_EQ(events[2]->GetText(), L"Last");
    EXPECT_EQ(events[0]->GetDayNumber(), CalendarDates::DayNumber(2026, 3, 9));
    EXPECT_EQ(events[2]->GetDayNumber(), CalendarDates::DayNumber(2026, 3, 31));
    EXPECT_EQ(events[0]->GetSource(), CalendarEvent::kRegistry);
    EXPECT_NE(events[0]->GetLiteral(), 0);
}
