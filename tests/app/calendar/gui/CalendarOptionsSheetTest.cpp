// The calendar options sheet, as a wizard and as properties: its pages'
// values, the year check, and the Options page kept to the square kinds.
#include "app/calendar/gui/CalendarFormatPage.h"
#include "app/calendar/gui/CalendarOptionsDatePage.h"
#include "app/calendar/gui/CalendarOptionsEventsPage.h"
#include "app/calendar/gui/CalendarOptionsFormatPage.h"
#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "app/calendar/gui/CalendarOptionsSquarePage.h"
#include "app/calendar/gui/CalendarOptionsStylePage.h"
#include "objects/tables/CalendarTableObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/gui/WxTestEnvironment.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarEventManager.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

namespace {

struct SheetFrame {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, L"test");
    CalendarEventManager store{nullptr, nullptr};
    ~SheetFrame() { frame->Destroy(); }
};

} // namespace

TEST(CalendarOptionsSheet, TheWizardSkipsSquareOptionsForListKinds)
{
    SheetFrame f;
    CalendarOptionsSheet sheet(f.frame, nullptr, true, &f.store);
    sheet.GetOptions().year = 2026;
    sheet.GetOptions().SetDayLen(2);
    sheet.Start();
    EXPECT_FALSE(sheet.GetBackButton()->IsEnabled());
    EXPECT_FALSE(sheet.GetFinishButton()->IsEnabled());

    // A year out of range keeps the Date page.
    auto* date = static_cast<CalendarOptionsDatePage*>(sheet.GetPage(CalendarOptionsSheet::kDate));
    date->GetYearCtrl()->SetValue(1799);
    EXPECT_FALSE(sheet.Next());
    EXPECT_EQ(sheet.GetCurrentPage(), CalendarOptionsSheet::kDate);
    date->GetYearCtrl()->SetValue(9999);
    date->GetMonthCtrl()->SetSelection(4);
    ASSERT_TRUE(sheet.Next());
    EXPECT_EQ(sheet.GetOptions().year, 9999);
    EXPECT_EQ(sheet.GetOptions().month, 4);

    auto* style = static_cast<CalendarOptionsStylePage*>(sheet.GetPage(CalendarOptionsSheet::kStyle));
    style->GetTypeCtrl()->SetSelection(5);
    ASSERT_TRUE(sheet.Next());
    EXPECT_EQ(sheet.GetCurrentPage(), CalendarOptionsSheet::kGeneral) << "quadruple columns skip Options";
    ASSERT_TRUE(sheet.Back());
    EXPECT_EQ(sheet.GetCurrentPage(), CalendarOptionsSheet::kStyle) << "and skip it going back";
    style->GetTypeCtrl()->SetSelection(0);
    ASSERT_TRUE(sheet.Next());
    EXPECT_EQ(sheet.GetCurrentPage(), CalendarOptionsSheet::kOptions);
    while (sheet.GetCurrentPage() != CalendarOptionsSheet::kFormat)
        ASSERT_TRUE(sheet.Next());
    EXPECT_TRUE(sheet.GetFinishButton()->IsEnabled());
    EXPECT_FALSE(sheet.GetNextButton()->IsEnabled());
    auto* format = static_cast<CalendarOptionsFormatPage*>(sheet.GetPage(CalendarOptionsSheet::kFormat));
    format->GetBindingCtrl()->SetSelection(1);
    ASSERT_TRUE(sheet.Finish());
    EXPECT_EQ(sheet.GetOptions().binding, 1);
    EXPECT_EQ(sheet.GetOptions().GetDayLen(), 1) << "a length of 2 reads back as initials";
    ASSERT_NE(format->GetPreviewCalendar(), nullptr);
    EXPECT_EQ(format->GetPreviewCalendar()->GetYear(), 9999);
    EXPECT_EQ(format->GetPreviewCalendar()->GetTable()->GetLimX(), 7) << "the preview follows the chosen layout";
}

TEST(CalendarOptionsSheet, PropertiesKeepSquareOptionsOffForListKinds)
{
    SheetFrame f;
    CalendarOptionsSheet sheet(f.frame, nullptr, false, &f.store);
    sheet.GetOptions().calendarType = 3;
    sheet.GetOptions().startDay = 6;
    sheet.GetOptions().year = 1700; // set by a caller, never edited: kept
    sheet.GetOptions().region = 1031;
    sheet.Start();
    ASSERT_TRUE(sheet.ShowPage(CalendarOptionsSheet::kOptions)) << "the year is checked only when it is edited";
    auto* square = static_cast<CalendarOptionsSquarePage*>(sheet.GetPage(CalendarOptionsSheet::kOptions));
    EXPECT_FALSE(square->GetStartDayCtrl()->IsEnabled());
    EXPECT_EQ(square->GetStartDayCtrl()->GetSelection(), 6);
    ASSERT_TRUE(sheet.ShowPage(CalendarOptionsSheet::kEvents));
    EXPECT_EQ(sheet.GetOptions().startDay, 6);
    auto* events = static_cast<CalendarOptionsEventsPage*>(sheet.GetPage(CalendarOptionsSheet::kEvents));
    EXPECT_FALSE(events->GetRegionCtrl()->IsEnabled()) << "no holidays, no region";
    ASSERT_TRUE(sheet.Finish());
    EXPECT_EQ(sheet.GetOptions().year, 1700);
}

TEST(CalendarOptionsSheet, TheRegionFallsBackToTheUsersThenTheDefault)
{
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    for (const wchar_t* code : {L"1033", L"2057", L"1031"}) {
        const std::wstring key = std::wstring(L"Default Events\\") + code;
        installation.Set(key, L"Display Name", L"Day");
        installation.Set(key, L"Country Code", code);
        installation.Set(key, L"Date", L"01012026");
    }
    CalendarEventManager store(&installation, nullptr);
    EXPECT_EQ(CalendarOptionsEventsPage::ChooseRegion(store, 1031), 1031u);
    const unsigned user = CalendarEventManager::GetUserDefaultCountryCode();
    EXPECT_EQ(CalendarOptionsEventsPage::ChooseRegion(store, 3082), store.HasCountryCode(user) ? user : 2057u);
}

TEST(CalendarFormatPage, TickingAPartOpensItsEditorAndACancelUnticksIt)
{
    SheetFrame f;
    CalendarFormatPage page(f.frame);
    EXPECT_EQ(page.GetKindList()->GetString(0), L"Saturday heading");
    EXPECT_EQ(page.GetKindList()->GetString(8), L"Weekday number");
    Table::TableFormat format(L"Calendar");
    page.LoadFromFormat(format);
    EXPECT_FALSE(page.GetBox(CalendarDesignationFormats::kFill)->IsEnabled()) << "no kind chosen";

    int opened = 0;
    bool choose = false;
    const OrvelGDI::CFillSolid green(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 128, 0)));
    page.editPart = [&](CalendarDesignationFormats::Part, Table::CellFormat& cell) {
        ++opened;
        if (choose)
            cell.SetFill(&green);
        return choose;
    };
    page.SelectKind(1);
    EXPECT_EQ(page.GetKindList()->GetStringSelection(), L"Weekday heading");
    page.OnTick(CalendarDesignationFormats::kFill, true);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(page.GetBox(CalendarDesignationFormats::kFill)->GetValue()) << "cancelled: the tick goes";
    choose = true;
    page.OnTick(CalendarDesignationFormats::kFill, true);
    EXPECT_TRUE(page.GetBox(CalendarDesignationFormats::kFill)->GetValue());

    Table::TableFormat saved(L"Saved");
    page.SaveToFormat(saved);
    ASSERT_EQ(saved.GetDesMap().count(1), 1u);
    EXPECT_NE(saved.GetDesFormats()[size_t(saved.GetDesMap().at(1))].GetFill(), nullptr);
}
