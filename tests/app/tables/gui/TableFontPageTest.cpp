// The Font page on a real window: what it shows of a cell format's
// character change, and a cell format edited through the sheet with it.
#include "TableDocFixture.h"

#include "app/tables/gui/CellFormatSheet.h"
#include "app/tables/gui/TableCellBorderDlg.h"
#include "app/tables/gui/TableCellPropertiesSheet.h"
#include "app/tables/gui/TableFontPage.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/table/CellFormat.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/frame.h>

using vt::test::TableDialogDoc;

TEST(TableFontPage, ShowsTheChangeAndAnEmptySizeRemovesTheSize)
{
    VT_NEED_DISPLAY();
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableFontPage page(&frame);
    Story::CGlyphAttsDelta atts;
    atts.Add(Story::GlyphAttNo::kSize, CVariant(static_cast<int32_t>(1200)));
    atts.Add(Story::GlyphAttNo::kFontName, CVariant(L"DejaVu Sans"));
    page.SetGlyphAtts(&atts);
    EXPECT_EQ(page.GetSizeCtrl()->GetValue(), "12");
    EXPECT_EQ(page.GetFontCtrl()->GetValue(), "DejaVu Sans");
    EXPECT_EQ(page.GetStyleCtrl()->GetSelection(), wxNOT_FOUND) << "no weight set";
    EXPECT_EQ(page.GetUnderlineCtrl()->Get3StateValue(), wxCHK_UNDETERMINED);

    page.EnterSize("");
    EXPECT_FALSE(page.GetGlyphAtts().Has(Story::GlyphAttNo::kSize));
    page.EnterSize("14");
    EXPECT_EQ(page.GetGlyphAtts().Get(Story::GlyphAttNo::kSize)->ToInt(), 1400);
    page.ClickUnderline();
    EXPECT_EQ(page.GetUnderlineCtrl()->Get3StateValue(), wxCHK_CHECKED);
    page.ClickUnderline();
    EXPECT_EQ(page.GetUnderlineCtrl()->Get3StateValue(), wxCHK_UNCHECKED);
    page.ChooseStyle(1);
    EXPECT_EQ(page.GetGlyphAtts().Get(Story::GlyphAttNo::kBold)->ToInt(), 1);
    EXPECT_EQ(page.GetGlyphAtts().Get(Story::GlyphAttNo::kItalic)->ToInt(), 0);
    int align = 0;
    EXPECT_FALSE(page.GetVAlign(align));

    EXPECT_TRUE(page.GetNoColourCtrl(CellFontValues::kTextColour)->GetValue()) << "no text colour set";
    page.ChooseColour(CellFontValues::kTextColour, 0x0000FFu);
    EXPECT_FALSE(page.GetNoColourCtrl(CellFontValues::kTextColour)->GetValue());
    EXPECT_EQ(page.GetColourCtrl(CellFontValues::kTextColour)->GetColour(), wxColour(255, 0, 0));
    page.ChooseColour(CellFontValues::kTextColour, std::nullopt);
    EXPECT_TRUE(page.GetNoColourCtrl(CellFontValues::kTextColour)->GetValue());
}

TEST(CellFormatSheet, ACellFormatsPagesAreLoadedAndWrittenBack)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    Table::CellFormat format(L"Head");
    format.SetMargins(CRect(1000, 2000, 3000, 4000));
    format.SetVAlign(2);
    TableCellPropertiesSheet sheet(nullptr, d.doc, false, true);
    ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 6u);
    CellFormatSheet::Load(sheet, format);
    sheet.GetBorderPage()->PressPreset(11429);
    sheet.GetFontPage()->ChooseStyle(3);
    ASSERT_TRUE(sheet.TakeValues());
    CellFormatSheet::Save(sheet, format);
    ASSERT_NE(format.GetCellBorder(Table::CellFormat::kTop), nullptr);
    EXPECT_EQ(format.GetCellBorder(Table::CellFormat::kTop)->GetWidth(), 750);
    EXPECT_EQ(format.GetMargins(), CRect(1000, 2000, 3000, 4000)) << "the margins as they were";
    ASSERT_NE(format.GetGlyphAtts(), nullptr);
    EXPECT_EQ(format.GetGlyphAtts()->Get(Story::GlyphAttNo::kItalic)->ToInt(), 1);
    int align = 0;
    ASSERT_TRUE(format.GetVAlign(align));
    EXPECT_EQ(align, 2) << "passed through";
}
