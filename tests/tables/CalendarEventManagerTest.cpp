// The store of holidays and personal events: holidays read from the
// installation's entries, adding and removing personal events, selecting by
// date and region, snapshots and the saved personal events.
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"

#include <gtest/gtest.h>

namespace {

struct Holiday {
    const wchar_t* key;
    const wchar_t* name;
    const wchar_t* codes;
    const wchar_t* dates;
    int literal;
    int repeat;
};

void WriteHolidays(OCRegistry& settings, std::initializer_list<Holiday> holidays)
{
    for (const Holiday& h : holidays) {
        const std::wstring key = std::wstring(L"Default Events\\") + h.key;
        settings.Set(key, L"Display Name", h.name);
        settings.Set(key, L"Country Code", h.codes);
        settings.Set(key, L"Date", h.dates);
        settings.Set(key, L"Literal", h.literal);
        settings.Set(key, L"Repeat", h.repeat);
    }
}

std::vector<std::wstring> Texts(const std::vector<CalendarEvent*>& events)
{
    std::vector<std::wstring> texts;
    for (const CalendarEvent* event : events)
        texts.push_back(event->GetText());
    return texts;
}

std::unique_ptr<CalendarEvent> Personal(const wchar_t* text, int year, int month, int day, bool yearly)
{
    auto event = std::make_unique<CalendarEvent>();
    event->SetText(text);
    event->SetDate(year, month, day);
    event->SetYearly(yearly);
    return event;
}

} // namespace

TEST(CalendarEventManager, HolidaysComeFromTheInstallationEntries)
{
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    WriteHolidays(installation, {
                                    {L"A", L"Christmas", L"", L"2512200925122010", 1, 0},
                                    {L"B", L"Boxing Day", L"2057,1033", L"26122009261220101234", 1, 1},
                                    {L"C", L"Labour Day", L"1033", L"07092009", 0, 1},
                                    {L"D", L"Broken", L"2057", L"2512", 1, 1},
                                });
    CalendarEventManager manager(&installation, nullptr);
    EXPECT_EQ(manager.GetDefaultEvents().size(), 5u) << "one event per whole group of eight digits";
    ASSERT_EQ(manager.GetCountryCodeCount(), 2);
    EXPECT_EQ(manager.GetCountryCode(0), 1033u);
    EXPECT_EQ(manager.GetCountryCode(1), 2057u);
    EXPECT_EQ(manager.GetCountryCode(2), 0u);
    EXPECT_TRUE(manager.HasCountryCode(2057));
    EXPECT_FALSE(manager.HasCountryCode(1031));

    struct Case {
        const char* name;
        int day;
        unsigned region;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {"a one-off holiday in its year, any region", CalendarDates::DayNumber(2010, 12, 25), 1031, {L"Christmas"}},
        {"the one-offs are not yearly", CalendarDates::DayNumber(2011, 12, 25), 1031, {}},
        {"a yearly holiday of the region", CalendarDates::DayNumber(2015, 12, 26), 2057, {L"Boxing Day", L"Boxing Day"}},
        {"not for another region", CalendarDates::DayNumber(2015, 12, 26), 1031, {}},
        {"first Monday of September, by weekday", CalendarDates::DayNumber(2026, 9, 7), 1033, {L"Labour Day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CalendarEvent*> found;
        manager.SelectDefaultEvents(c.day, c.region, found);
        EXPECT_EQ(Texts(found), c.texts);
    }
    std::vector<CalendarEvent*> forRegion;
    manager.SelectDefaultEventsForRegion(1031, forRegion);
    EXPECT_EQ(Texts(forRegion), (std::vector<std::wstring>{L"Christmas", L"Christmas"}));
}

TEST(CalendarEventManager, PersonalEventsAddRemoveAndSnapshots)
{
    CalendarEventManager manager(nullptr, nullptr);
    auto birthday = Personal(L"Birthday", 1990, 5, 4, true);
    ASSERT_TRUE(manager.AddEvent(birthday));
    EXPECT_EQ(birthday, nullptr);
    EXPECT_TRUE(manager.IsModified());

    auto again = Personal(L"Birthday", 2026, 5, 4, false);
    EXPECT_FALSE(manager.AddEvent(again)) << "the same text already occurs that day";
    ASSERT_NE(again, nullptr);
    auto lower = Personal(L"birthday", 2026, 5, 4, false);
    EXPECT_TRUE(manager.AddEvent(lower));

    std::vector<CalendarEvent*> found;
    manager.SelectUserEvents(CalendarDates::DayNumber(2030, 5, 4), 33, found);
    EXPECT_EQ(Texts(found), (std::vector<std::wstring>{L"Birthday"}));

    // A snapshot keeps the list; what is added after it goes on restore.
    EXPECT_TRUE(manager.TakeSnapshot());
    EXPECT_FALSE(manager.IsModified());
    auto extra = Personal(L"Trip", 2026, 7, 1, false);
    ASSERT_TRUE(manager.AddEvent(extra));
    CalendarEvent* first = manager.GetUserEvents().front();
    auto replaced = manager.ReplaceEvent(first, Personal(L"Anniversary", 2001, 6, 2, true));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetText(), L"Birthday");
    EXPECT_EQ(Texts(manager.GetUserEvents()), (std::vector<std::wstring>{L"Anniversary", L"birthday", L"Trip"}));
    EXPECT_TRUE(manager.RestoreSnapshot());
    EXPECT_FALSE(manager.IsModified());
    EXPECT_EQ(Texts(manager.GetUserEvents()), (std::vector<std::wstring>{L"Birthday", L"birthday"}));

    auto removed = manager.RemoveEvent(manager.GetUserEvents().back());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(manager.GetUserEvents().size(), 1u);

    CalendarEventManager fresh(nullptr, nullptr);
    auto kept = Personal(L"Kept", 2026, 1, 1, false);
    fresh.AddEvent(kept);
    EXPECT_TRUE(fresh.RestoreSnapshot());
    EXPECT_TRUE(fresh.GetUserEvents().empty()) << "restoring without a snapshot leaves no events";
}

TEST(CalendarEventManager, PersonalEventsOutliveTheRunButDocumentEventsDoNot)
{
    vt::test::TempDir dir;
    OCRegistry user(L"user", {dir / "settings.conf"}, false);
    {
        CalendarEventManager manager(nullptr, &user);
        auto mine = Personal(L"Mine", 2026, 3, 3, true);
        mine->SetCountryCodes(L"44");
        manager.AddEvent(mine);
        auto fromDocument = Personal(L"From a document", 2026, 3, 4, false);
        fromDocument->SetSource(CalendarEvent::kDocument);
        manager.AddEvent(fromDocument);
        // The dialog's snapshot holds both.
        manager.TakeSnapshot();
        manager.RestoreSnapshot();
        EXPECT_EQ(manager.GetUserEvents().size(), 2u);
    }
    CalendarEventManager next(nullptr, &user);
    ASSERT_EQ(next.GetUserEvents().size(), 1u);
    const CalendarEvent& mine = *next.GetUserEvents().front();
    EXPECT_EQ(mine.GetText(), L"Mine");
    EXPECT_TRUE(mine.IsYearly());
    EXPECT_FALSE(mine.AppliesToCountry(33));
}

TEST(CalendarEventManager, LanguageNames)
{
    EXPECT_EQ(CalendarEventManager::GetLanguageName(2057), L"English (United Kingdom)");
    EXPECT_EQ(CalendarEventManager::GetLanguageName(0x4c09), L"English (Unknown)");
    EXPECT_EQ(CalendarEventManager::GetLanguageName(0x047f), L"");
}
