// The calendar dialogs under a headless display: the month grid, the event
// dialog and its month flyout, the Calendar Event Manager's two views, and
// the calendars page of the user details.
#include "app/calendar/gui/CCalendarWnd.h"
#include "app/calendar/gui/CalendarDetailsYearDlg.h"
#include "app/calendar/gui/CalendarEventDlg.h"
#include "app/calendar/gui/CalendarEventsByDateDlg.h"
#include "app/calendar/gui/CalendarEventsDlg.h"
#include "app/calendar/gui/CalendarEventsListDlg.h"
#include "app/calendar/gui/CalendarFlyout.h"
#include "commands/calendar/update/UpdateCalendarsCmd.h"
#include "platform/gui/WxTestEnvironment.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

struct Frame {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, L"test");
    ~Frame() { frame->Destroy(); }
};

std::unique_ptr<CalendarEvent> Personal(const wchar_t* text, int year, int month, int day)
{
    auto event = std::make_unique<CalendarEvent>();
    event->SetText(text);
    event->SetDate(year, month, day);
    return event;
}

std::vector<wxString> Column(wxListCtrl& list, int column)
{
    std::vector<wxString> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column));
    return texts;
}

} // namespace

TEST(CCalendarWnd, DaysUnderThePointerAndTheArrowKeys)
{
    // March 2026 starts on a Sunday (column 6). A grid 140 wide and high
    // splits into sixths; points past it (the margins) reach column and row 6.
    struct Case {
        int x, y;
        int day;
    };
    const Case cases[] = {
        {10, 10, -1},   // the weekday band
        {10, 30, -1},   // before the 1st
        {145, 30, 0},   // the 1st, last column of the first week
        {10, 55, 1},    // Monday the 2nd
        {10, 145, 29},  // Monday the 30th, sixth week
        {35, 145, 30},  // Tuesday the 31st
        {60, 145, -1},  // past the month's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCalendarWnd::HitTest(c.x, c.y, 140, 140, 2026, 2), c.day) << c.x << "," << c.y;

    Frame f;
    CCalendarWnd grid(f.frame, 11359);
    int presses = 0;
    grid.Bind(wxEVT_CALENDARWND_PRESS, [&](wxCommandEvent&) { ++presses; });
    grid.SetDate(2024, 1, 30);
    int year, month, day;
    grid.GetDate(year, month, day);
    EXPECT_EQ(day, 28) << "the 31st of February becomes the 29th in a leap year";
    grid.MoveBy(1);
    grid.GetDate(year, month, day);
    EXPECT_EQ(day, 28) << "no step past the month's end";
    grid.MoveBy(-7);
    grid.GetDate(year, month, day);
    EXPECT_EQ(day, 21);
    EXPECT_EQ(presses, 2) << "every arrow key is told, moved or not";
    grid.SetDate(10000, 13, 0);
    grid.GetDate(year, month, day);
    EXPECT_EQ(year * 100 + month, 999911);
}

TEST(CalendarEventDlg, DatesTextsAndTheFlyout)
{
    Frame f;
    CalendarEventDlg fixed(f.frame, false);
    fixed.GetEvent().SetDate(2026, 3, 9);
    fixed.LoadEvent();
    EXPECT_FALSE(fixed.GetPickButton()->IsShown());
    EXPECT_EQ(fixed.GetDatePicker(), nullptr);
    EXPECT_FALSE(fixed.GetDateText()->GetLabel().empty());
    EXPECT_EQ(fixed.CheckInput(), L"Please enter a description.");
    fixed.GetTextCtrl()->ChangeValue(L"Fair");
    fixed.GetYearlyCtrl()->SetValue(true);
    EXPECT_EQ(fixed.CheckInput(), L"");
    EXPECT_EQ(fixed.GetEvent().GetDayNumber(), CalendarDates::DayNumber(2026, 3, 9));
    EXPECT_TRUE(fixed.GetEvent().IsYearly());

    CalendarEventDlg editable(f.frame, true);
    editable.GetEvent().SetDate(2026, 1, 15);
    editable.LoadEvent();
    EXPECT_TRUE(editable.GetPickButton()->IsShown());
    editable.GetTextCtrl()->ChangeValue(L"Trip");
    editable.GetDatePicker()->SetValue(wxDateTime(20, wxDateTime::Feb, 2027));
    EXPECT_EQ(editable.CheckInput(), L"");
    EXPECT_EQ(editable.GetEvent().GetDayNumber(), CalendarDates::DayNumber(2027, 2, 20));
    editable.TakePickedDate(2028, 1, 28);
    EXPECT_EQ(editable.GetDatePicker()->GetValue(), wxDateTime(29, wxDateTime::Feb, 2028));

    auto* flyout = new CalendarFlyout(f.frame, 2026, 0, 14);
    EXPECT_EQ(flyout->GetMonthLabel(), L"January 2026");
    flyout->OnPrevMonth();
    EXPECT_EQ(flyout->GetMonthLabel(), L"December 2025");
    flyout->OnNextMonth();
    flyout->OnNextMonth();
    EXPECT_EQ(flyout->GetMonthLabel(), L"February 2026");
    int year, month, day;
    flyout->GetDate(year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20260014) << "closed without a click: the date it opened with";
    flyout->Destroy();
}

TEST(CalendarEventsDlg, PersonalEventsAreKeptOrDiscardedOnClosing)
{
    Frame f;
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    installation.Set(L"Default Events\\Soon", L"Display Name", L"Soon");
    installation.Set(L"Default Events\\Soon", L"Country Code", L"2057");
    const int today = CalendarEvent::Today();
    int y, m, d;
    CalendarDates::DateOfDayNumber(today + 10, y, m, d);
    installation.Set(L"Default Events\\Soon", L"Date", wxString::Format(L"%02d%02d%04d", d, m, y).ToStdWstring());
    installation.Set(L"Default Events\\Later", L"Display Name", L"Far away");
    installation.Set(L"Default Events\\Later", L"Country Code", L"2057");
    CalendarDates::DateOfDayNumber(today + 800, y, m, d);
    installation.Set(L"Default Events\\Later", L"Date", wxString::Format(L"%02d%02d%04d", d, m, y).ToStdWstring());
    CalendarEventManager store(&installation, nullptr);
    auto first = Personal(L"Anniversary", 2020, 6, 2);
    store.AddEvent(first);

    CalendarEventsDlg dialog(f.frame, nullptr, &store);
    EXPECT_EQ(dialog.GetSelectedRegion(), 2057u);
    EXPECT_FALSE(dialog.GetSaveButton()->IsEnabled());
    auto* list = dynamic_cast<CalendarEventsListDlg*>(dialog.GetView());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(dialog.GetRegionCtrl()->IsEnabled()) << "personal events have no region";
    EXPECT_EQ(Column(*list->GetList(), 1), (std::vector<wxString>{L"Anniversary"}));

    // New: the dialog is answered with a date and a text.
    dialog.runEventDlg = [](CalendarEventDlg& edit) {
        edit.GetDatePicker()->SetValue(wxDateTime(1, wxDateTime::Jan, 2027));
        edit.GetTextCtrl()->ChangeValue(L"New Year");
        return edit.CheckInput().empty();
    };
    list->OnNew();
    EXPECT_EQ(Column(*list->GetList(), 1), (std::vector<wxString>{L"Anniversary", L"New Year"}));
    EXPECT_TRUE(dialog.GetSaveButton()->IsEnabled());
    list->SortBy(1);
    list->SortBy(1);
    EXPECT_EQ(Column(*list->GetList(), 1), (std::vector<wxString>{L"New Year", L"Anniversary"})) << "second click reverses";

    // Editing without a change leaves nothing modified.
    dialog.OnSave();
    dialog.runEventDlg = [](CalendarEventDlg& edit) { return edit.CheckInput().empty(); };
    list->OnEdit();
    EXPECT_FALSE(store.IsModified());

    // Deleting the last row selects the new last one.
    list->GetList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->OnDelete();
    EXPECT_EQ(list->GetList()->GetItemCount(), 1);
    EXPECT_EQ(list->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    EXPECT_TRUE(list->GetEditButton()->IsEnabled());

    // Holidays of the coming year only; no editing of them.
    list->SetShowHolidays(true);
    EXPECT_TRUE(dialog.GetRegionCtrl()->IsEnabled());
    EXPECT_EQ(Column(*list->GetList(), 1), (std::vector<wxString>{L"Soon"}));
    EXPECT_FALSE(list->GetNewButton()->IsEnabled());
    EXPECT_FALSE(list->GetEditButton()->IsEnabled());

    // Closing with No goes back to the last saved state.
    dialog.askSave = [] { return false; };
    dialog.OnCloseRequest();
    EXPECT_EQ(store.GetUserEvents().size(), 2u) << "the deletion after Save is undone";
    EXPECT_FALSE(store.IsModified());
}

TEST(CalendarEventsDlg, TheByDateViewShowsADaysEvents)
{
    Frame f;
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    for (const wchar_t* key : {L"A", L"B"}) {
        const std::wstring section = std::wstring(L"Default Events\\") + key;
        installation.Set(section, L"Display Name", std::wstring(L"Holiday ") + key);
        installation.Set(section, L"Date", L"17032026");
    }
    CalendarEventManager store(&installation, nullptr);
    auto trip = Personal(L"Trip", 2026, 3, 17);
    store.AddEvent(trip);
    auto elsewhere = Personal(L"Elsewhere", 2026, 3, 17);
    elsewhere->SetCountryCodes(L"1031");
    store.AddEvent(elsewhere);

    CalendarEventsDlg dialog(f.frame, nullptr, &store);
    dialog.ShowByDate(true);
    auto* view = dynamic_cast<CalendarEventsByDateDlg*>(dialog.GetView());
    ASSERT_NE(view, nullptr);
    view->GetGrid()->SetDate(2026, 2, 16);
    view->RefreshEvents();
    ASSERT_EQ(view->GetEventList()->GetCount(), 1u) << "an event of another region is not shown";
    EXPECT_EQ(view->GetEventList()->GetString(0), L"Trip");
    EXPECT_EQ(view->GetHolidayCtrl()->GetValue(), L"Holiday B") << "the later of two holidays";

    // The 31st chosen, then February: the last day of February.
    view->GetGrid()->SetDate(2024, 0, 30);
    view->GetMonthCtrl()->SetSelection(1);
    view->GetYearCtrl()->SetValue(2024);
    view->OnMonthOrYear();
    int year, month, day;
    view->GetGrid()->GetDate(year, month, day);
    EXPECT_EQ(day, 28);

    view->GetGrid()->SetDate(2026, 2, 16);
    dialog.runEventDlg = [](CalendarEventDlg& edit) {
        EXPECT_EQ(edit.GetDatePicker(), nullptr) << "the day is fixed";
        edit.GetTextCtrl()->ChangeValue(L"Dinner");
        return edit.CheckInput().empty();
    };
    view->OnNew();
    EXPECT_EQ(view->GetEventList()->GetCount(), 2u);
    EXPECT_EQ(view->GetEventList()->GetStringSelection(), L"Dinner");
    view->OnDelete();
    EXPECT_EQ(view->GetEventList()->GetCount(), 1u);
    EXPECT_EQ(store.GetUserEvents().size(), 2u);
}

TEST(CalendarDetailsYearDlg, TheYearAndItsRadiosAndTheCommand)
{
    Frame f;
    vt::test::TempDir dir;
    OCRegistry settings(L"user", {dir / "settings.conf"}, false);
    CalendarDetailsYearDlg page(f.frame, nullptr, &settings);
    const int thisYear = page.GetYear();
    EXPECT_EQ(page.GetYearChoice(), 0);
    page.GetYearCtrl()->SetValue(thisYear + 1);
    page.OnYearSpin();
    EXPECT_EQ(page.GetYearChoice(), 1);
    page.GetYearCtrl()->SetValue(thisYear + 2);
    page.OnYearSpin();
    EXPECT_EQ(page.GetYearChoice(), -1);
    page.OnYearChoice(0);
    EXPECT_EQ(page.GetYear(), thisYear);

    EXPECT_FALSE(page.GetCommand());
    page.GetHolidaysCtrl()->SetValue(true);
    page.OnOK();
    ASSERT_TRUE(page.GetCommand());
    EXPECT_TRUE(settings.GetBool(OCAppRegistry::Instance().GetMiscSection(), L"Calendar Wizard Holidays"));
    EXPECT_FALSE(settings.GetBool(OCAppRegistry::Instance().GetMiscSection(), L"Calendar Wizard Events"));
    EXPECT_FALSE(CalendarDetailsYearDlg::IsWanted(nullptr));
}
