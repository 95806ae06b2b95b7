// The calendar options sheet, as a wizard and as properties: its pages'
// values, the year check, and the Options page kept to the square kinds.
#include "app/calendar/gui/CalendarFormatPage.h"
#include "app/calendar/gui/CalendarOptionsDatePage.h"
#include "app/calendar/gui/CalendarOptionsEventsPage.h"
#include "app/calendar/gui/CalendarOptionsFormatPage.h"
#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "app/calendar/gui/CalendarOptionsSquarePage.h"
#include "app/calendar/gui/CalendarOptionsStylePage.h"
#include "app/calendar/gui/CalendarPartEditors.h"
#include "app/tables/gui/CTableFormatsDlg.h"
#include "app/tables/gui/CellPartSheet.h"
#include "app/tables/gui/TableCellBorderDlg.h"
#include "app/tables/gui/TableCellFillDlg.h"
#include "app/tables/gui/TableFontPage.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableFormats.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/DocumentStoryRoot.h"
#include "objects/tables/CalendarTableObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/gui/WxTestEnvironment.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarEventManager.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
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

// A new document whose table formats take the calendar formats added.
struct FormatsDoc {
    FormatsDoc()
    {
        RegisterTableObjectClasses();
        RegisterDocumentClasses();
        DocumentStoryRoot::Install();
        EXPECT_TRUE(doc.OnNewDocument());
        formats = TableFormats::ForDocument(doc);
        EXPECT_NE(formats, nullptr);
    }
    Table::TableFormat* AddCalendar(const wchar_t* name)
    {
        Kernel::CPtr<Table::TableFormat> format(new Table::TableFormat(name));
        format->SetCalendarFormat(true);
        formats->Replace(format);
        return format.get();
    }
    KendrelDoc doc;
    TableFormats* formats = nullptr;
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

TEST(CalendarFormatPage, ThePartsAreEditedOnTheTablePagesAndOkOrCancelDecidesTheTick)
{
    using Part = CalendarDesignationFormats::Part;
    SheetFrame f;
    const OrvelGDI::CFillSolid green(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 128, 0)));
    struct Case {
        Part part;
        std::function<void(CellPartSheet&)> act;
        int answer;
        bool ticked;
        std::function<bool(const Table::CellFormat&)> has;
    };
    const Case cases[] = {
        {Part::kFont, [](CellPartSheet& sheet) { sheet.GetFontPage()->ChooseStyle(1); }, wxID_OK, true,
         [](const Table::CellFormat& cell) {
             return cell.GetGlyphAtts() && cell.GetGlyphAtts()->Has(Story::GlyphAttNo::kBold) &&
                    cell.GetGlyphAtts()->Get(Story::GlyphAttNo::kBold)->ToInt() == 1;
         }},
        {Part::kFill,
         [&](CellPartSheet& sheet) {
             TableCellFillDlg& fill = *sheet.GetFillPage();
             fill.SelectType(0);
             fill.SetEditor([&](wxWindow*, const OrvelGDI::CFill&, bool) -> std::unique_ptr<OrvelGDI::CFill> {
                 return std::make_unique<OrvelGDI::CFillSolid>(green);
             });
             fill.Edit();
         },
         wxID_OK, true, [&](const Table::CellFormat& cell) { return cell.GetFill() && *cell.GetFill() == green; }},
        {Part::kBorder, [](CellPartSheet& sheet) { sheet.GetBorderPage()->PressPreset(11429); }, wxID_OK, true,
         [](const Table::CellFormat& cell) {
             const Table::CCellBorder* top = cell.GetCellBorder(Table::CellFormat::kTop);
             return top && top->GetWidth() == 750;
         }},
        {Part::kBorder, [](CellPartSheet& sheet) { sheet.GetBorderPage()->PressPreset(11429); }, wxID_CANCEL,
         false, [](const Table::CellFormat& cell) { return cell.GetCellBorder(Table::CellFormat::kTop) == nullptr; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "part " << int(row.part) << ", answer " << row.answer);
        CalendarFormatPage page(f.frame);
        int shown = 0;
        BindCalendarPartEditors(page, [&](wxDialog& dialog) {
            ++shown;
            auto* sheet = dynamic_cast<CellPartSheet*>(&dialog);
            EXPECT_NE(sheet, nullptr);
            if (!sheet)
                return int(wxID_CANCEL);
            EXPECT_EQ(sheet->GetTitle(), "Cell Properties");
            EXPECT_EQ(sheet->GetBookCtrl()->GetPageCount(), 1u) << "the part's page alone";
            EXPECT_EQ(int(sheet->GetPart()), int(row.part));
            row.act(*sheet);
            return row.answer;
        });
        Table::TableFormat format(L"Calendar");
        page.LoadFromFormat(format);
        page.SelectKind(4);
        EXPECT_TRUE(page.GetEditButton(row.part)->IsEnabled());
        page.OnTick(row.part, true);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(page.GetBox(row.part)->GetValue(), row.ticked);
        EXPECT_TRUE(row.has(page.GetKinds().GetWorking()));
    }
}

TEST(CalendarOptionsFormatPage, EditOpensTheFormatsEditorAndSelectsTheFormatItChose)
{
    FormatsDoc d;
    ASSERT_NE(d.formats, nullptr);
    for (const wchar_t* name : {L"Aa calendar", L"Zz calendar"})
        d.AddCalendar(name);
    SheetFrame f;
    CalendarOptionsSheet sheet(f.frame, &d.doc, false, &f.store);
    sheet.GetOptions().year = 2026;
    auto* page = static_cast<CalendarOptionsFormatPage*>(sheet.GetPage(CalendarOptionsSheet::kFormat));
    page->Load(sheet.GetOptions());
    const int first = page->GetFormatList()->FindString(L"Aa calendar");
    ASSERT_NE(first, wxNOT_FOUND);
    page->GetFormatList()->SetSelection(first);

    struct Case {
        const wchar_t* choose;
        int answer;
        const wchar_t* selected;
        const wchar_t* held; // the sheet's format after (null: none)
    };
    const Case cases[] = {{L"Zz calendar", wxID_CANCEL, L"Aa calendar", nullptr},
                          {L"Zz calendar", wxID_OK, L"Zz calendar", L"Zz calendar"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << row.answer);
        int shown = 0;
        page->runDialog = [&](wxDialog& dialog) {
            ++shown;
            auto* editor = dynamic_cast<CTableFormatsDlg*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return int(wxID_CANCEL);
            EXPECT_EQ(editor->GetFormatList()->GetStringSelection(), L"Aa calendar") << "opened on the selection";
            editor->SetAsker([](const wxString&) { return false; });
            editor->SelectFormat(editor->GetFormatList()->FindString(row.choose));
            if (row.answer == wxID_OK)
                editor->Commit();
            return row.answer;
        };
        page->EditFormat();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(page->GetFormatList()->GetStringSelection(), row.selected);
        const Kernel::CPtr<Table::TableFormat>& held = sheet.GetOptions().format;
        EXPECT_EQ(held ? held->GetName() : std::wstring(), row.held ? row.held : L"")
            << "a cancel leaves the sheet's format; an OK makes the chosen one the sheet's";
    }
}

TEST(CalendarFormatPage, TheFormatsEditorShowsItForCalendarFormatsWithUndoAndSavesItsKinds)
{
    FormatsDoc d;
    ASSERT_NE(d.formats, nullptr);
    Table::TableFormat* calendar = d.AddCalendar(L"Mine");
    const OCGuid guid = calendar->GetGuid();
    InstallCalendarFormatTab();

    CTableFormatsDlg tables(nullptr, d.doc, false, static_cast<const Table::TableFormat*>(nullptr));
    EXPECT_EQ(tables.GetCalendarPage(), nullptr) << "table formats have no calendar kinds";

    CTableFormatsDlg dialog(nullptr, d.doc, true, calendar);
    dialog.SetAsker([](const wxString&) { return true; });
    auto* page = dynamic_cast<CalendarFormatPage*>(dialog.GetCalendarPage());
    ASSERT_NE(page, nullptr);
    const OrvelGDI::CFillSolid green(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 128, 0)));
    page->editPart = [&](CalendarDesignationFormats::Part, Table::CellFormat& cell) {
        cell.SetFill(&green);
        return true;
    };
    page->SelectKind(7);
    page->OnTick(CalendarDesignationFormats::kFill, true);
    EXPECT_TRUE(dialog.GetButton(CTableFormatsDlg::kUndo)->IsEnabled()) << "the tick is an edit of the format";
    EXPECT_EQ(dialog.GetEditor().UpdateWorking().GetDesMap().count(7), 1u);
    dialog.Undo();
    EXPECT_EQ(dialog.GetEditor().UpdateWorking().GetDesMap().count(7), 0u) << "undone on the page too";
    dialog.Redo();
    EXPECT_EQ(dialog.GetEditor().UpdateWorking().GetDesMap().count(7), 1u);

    dialog.Commit();
    const Table::TableFormat* held = d.formats->GetByGuid(guid);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->GetDesMap().count(7), 1u);
    const int index = held->GetDesMap().at(7);
    ASSERT_GE(index, 0);
    ASSERT_NE(held->GetDesFormats()[size_t(index)].GetFill(), nullptr);
    EXPECT_TRUE(*held->GetDesFormats()[size_t(index)].GetFill() == green);
}
