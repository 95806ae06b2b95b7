// The "Cell Properties" pages on real windows: the border presets and line
// choice, the fill and transparency types, the margins of a range, the
// orientation's angle.
#include "TableDocFixture.h"

#include "app/tables/gui/BorderLineDlg.h"
#include "app/tables/gui/EdgeCtrl.h"
#include "app/tables/gui/TableCellBorderDlg.h"
#include "app/tables/gui/TableCellMargins.h"
#include "app/tables/gui/TableCellOrientationDlg.h"
#include "app/tables/gui/TableCellPropertiesSheet.h"
#include "app/tables/gui/TableCellTransDlg.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

using vt::test::TableDialogDoc;

TEST(EdgeCtrl, ClicksFindTheNearestEdge)
{
    const std::pair<wxPoint, int> cases[] = {
        {{14, 50}, 0}, {{50, 15}, 1}, {{87, 30}, 2}, {{30, 90}, 3},
        {{51, 70}, 4}, {{70, 52}, 5}, {{30, 30}, -1}, {{100, 5}, -1},
    };
    for (const auto& [point, edge] : cases)
        EXPECT_EQ(EdgeCtrl::EdgeAt(point), edge) << point.x << "," << point.y;
}

TEST(TableCellBorderDlg, LineStyleFollowsTheSelectionAndTheChosenLineGoesToSelectedEdges)
{
    VT_NEED_DISPLAY();
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableCellBorderDlg page(&frame);
    EXPECT_FALSE(page.GetLineStyleButton()->IsEnabled()) << "no edge selected";
    page.PressPreset(11429);
    EXPECT_TRUE(page.GetLineStyleButton()->IsEnabled());

    int asked = 0;
    double offeredWidth = 0;
    page.SetLineChooser([&](wxWindow*, const OrvelGDI::CLineStyle* style, const OrvelGDI::CFill*,
                            std::unique_ptr<OrvelGDI::CLineStyle>& chosen, std::unique_ptr<OrvelGDI::CFill>& fill) {
        ++asked;
        offeredWidth = style ? style->GetWidth() : -1;
        chosen = std::make_unique<OrvelGDI::CLineStyleSolid>(2000);
        fill = std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0)));
        return true;
    });
    page.GetEdgeCtrl()->Click(wxPoint(14, 50), false);
    page.ChooseLineStyle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offeredWidth, 750);
    EXPECT_EQ(page.GetEdges().GetEdgeLineStyle(0)->GetWidth(), 2000);
    EXPECT_EQ(page.GetEdges().GetEdgeLineStyle(1)->GetWidth(), 750);

    page.PressPreset(11428);
    EXPECT_FALSE(page.GetLineStyleButton()->IsEnabled());
    page.ChooseLineStyle();
    EXPECT_EQ(asked, 1) << "nothing to style";
    for (int i = 0; i < CellBorderEdges::kCount; ++i)
        EXPECT_TRUE(page.GetEdges().GetEdgeLineStyle(i)->IsNone()) << "the None preset removes edge " << i;
}

TEST(BorderLineDlg, NoLineGivesNoneForBothAndAWidthInPoints)
{
    VT_NEED_DISPLAY();
    const OrvelGDI::CLineStyleSolid line(1500);
    BorderLineDlg dialog(nullptr, &line, nullptr);
    EXPECT_DOUBLE_EQ(dialog.GetLineStyle()->GetWidth(), 1500);
    EXPECT_FALSE(dialog.GetFill()->IsNone());
    dialog.GetNoLineCtrl()->SetValue(true);
    EXPECT_TRUE(dialog.GetLineStyle()->IsNone());
    EXPECT_TRUE(dialog.GetFill()->IsNone());
}

TEST(TableCellFillDlg, MixedFillsShowNoTypeAndTheEditorsAnswerSetsTheValue)
{
    VT_NEED_DISPLAY();
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableCellFillDlg fill(&frame);
    EXPECT_EQ(fill.GetTypeCtrl()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(fill.GetValue(), nullptr);
    EXPECT_FALSE(fill.GetEditButton()->IsEnabled());

    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    fill.SetValue(&red);
    EXPECT_EQ(fill.GetTypeCtrl()->GetSelection(), 0);
    EXPECT_TRUE(fill.GetEditButton()->IsEnabled());
    fill.SetEditor([](wxWindow*, const OrvelGDI::CFill&, bool) -> std::unique_ptr<OrvelGDI::CFill> {
        return std::make_unique<OrvelGDI::CFillLinear>();
    });
    fill.Edit();
    EXPECT_EQ(fill.GetTypeCtrl()->GetSelection(), 1) << "a blend from the editor is a gradient";
    EXPECT_NE(dynamic_cast<OrvelGDI::CFillLinear*>(fill.GetValue().get()), nullptr);

    fill.SetEditor([](wxWindow*, const OrvelGDI::CFill&, bool) { return std::unique_ptr<OrvelGDI::CFill>(); });
    fill.Edit();
    EXPECT_NE(dynamic_cast<OrvelGDI::CFillLinear*>(fill.GetValue().get()), nullptr) << "cancelled: unchanged";

    TableCellTransDlg transparency(&frame);
    EXPECT_EQ(transparency.GetTypeCtrl()->GetCount(), 4u);
    transparency.SelectType(3);
    ASSERT_NE(transparency.GetValue(), nullptr);
    EXPECT_TRUE(transparency.GetValue()->IsNone()) << "None: the cells fully opaque";
}

TEST(TableCellMargins, ADifferingMarginShowsEmptyAndStaysEachCellsOwn)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    d.doc.SetUnits(3, true, true);
    auto table = MakeTable(CRect(0, 0, 200000, 100000), 2, 2);
    for (Table::CCell* cell : table->GetTable()->GetCells())
        cell->SetMargin(2000, 1000, 2000, 1000);
    table->GetTable()->GetCell(1, 1)->SetMargin(2000, 1000, 2000, 5000);
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableCellMargins page(&frame, d.doc);
    page.SetCells(table->GetTable(), table->GetTable()->GetRange());
    EXPECT_TRUE(page.GetEdit(TableCellMargins::kBottom)->GetValue().empty());
    EXPECT_FALSE(page.GetEdit(TableCellMargins::kLeft)->GetValue().empty());
    ASSERT_TRUE(page.TakeValues());
    EXPECT_EQ(page.GetSetMask(), 64u | 128u | 1u) << "the bottom margin is left to each cell";
    EXPECT_EQ(page.GetMargins().left, 2000);

    page.GetEdit(TableCellMargins::kBottom)->ChangeValue("3");
    page.GetEdit(TableCellMargins::kTop)->ChangeValue("-1");
    EXPECT_FALSE(page.TakeValues());
    EXPECT_EQ(d.messages.size(), 1u);
    page.GetEdit(TableCellMargins::kTop)->ChangeValue("0");
    ASSERT_TRUE(page.TakeValues());
    EXPECT_EQ(page.GetSetMask(), 64u | 128u | 1u | 8u);
    EXPECT_EQ(page.GetMargins().bottom, 3000);
    EXPECT_EQ(page.GetMargins().top, 0);
}

TEST(TableCellOrientationDlg, AnglesAreKeptInRangeAndPresetsShowPressed)
{
    VT_NEED_DISPLAY();
    wxFrame frame(nullptr, wxID_ANY, "host");
    TableCellOrientationDlg page(&frame);
    page.SetCellAngles({0, 9000}, false);
    EXPECT_TRUE(page.GetAngleCtrl()->GetValue().empty()) << "cells at different angles";
    EXPECT_FALSE(page.IsChanged()) << "OK without typing changes nothing";

    page.TypeAngle("400");
    EXPECT_EQ(page.GetAngleCtrl()->GetValue(), "359");
    page.TypeAngle("-20");
    EXPECT_EQ(page.GetAngleCtrl()->GetValue(), "0");
    EXPECT_TRUE(page.GetPreset(0)->GetValue());
    page.PressPreset(1);
    EXPECT_EQ(page.GetAngleCtrl()->GetValue(), "45");
    EXPECT_FALSE(page.GetPreset(0)->GetValue());
    EXPECT_TRUE(page.GetPreset(1)->GetValue());
    EXPECT_TRUE(page.IsChanged());
    EXPECT_EQ(page.GetAngle(), 4500);

    page.SetCellAngles({9000, 9000}, true);
    EXPECT_EQ(page.GetAngleCtrl()->GetValue(), "90");
    EXPECT_FALSE(page.GetAngleCtrl()->IsEnabled()) << "an HTML table's angle cannot be edited";
    EXPECT_FALSE(page.GetPreset(2)->IsEnabled());
}

TEST(TableCellPropertiesSheet, AnHtmlTableHasNoTransparencyPageAndBadMarginsKeepTheSheetOpen)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    TableCellPropertiesSheet graphic(nullptr, d.doc, false);
    ASSERT_EQ(graphic.GetBookCtrl()->GetPageCount(), 5u);
    EXPECT_EQ(graphic.GetBookCtrl()->GetPageText(2), "Transparency");
    graphic.GetBorderPage()->PressPreset(11428);
    graphic.GetTransparencyPage()->SelectType(3);
    ASSERT_TRUE(graphic.TakeValues());
    const CellPropertiesValues values = graphic.GetValues();
    for (const auto& style : values.edgeStyles) {
        ASSERT_NE(style, nullptr);
        EXPECT_TRUE(style->IsNone()) << "the None preset removes every border";
    }
    EXPECT_EQ(values.fill, nullptr) << "mixed fills are left";
    ASSERT_NE(values.transparency, nullptr);
    EXPECT_TRUE(values.transparency->IsNone());
    EXPECT_EQ(values.marginMask, 64u | 128u | 1u | 8u);
    EXPECT_FALSE(values.angleChanged);

    TableCellPropertiesSheet html(nullptr, d.doc, true);
    ASSERT_EQ(html.GetBookCtrl()->GetPageCount(), 4u);
    EXPECT_EQ(html.GetTransparencyPage(), nullptr);
    EXPECT_EQ(html.GetBookCtrl()->GetPageText(2), "Margins");

    html.GetMarginsPage()->GetEdit(TableCellMargins::kLeft)->ChangeValue("wide");
    EXPECT_FALSE(html.TakeValues());
    EXPECT_EQ(html.GetBookCtrl()->GetSelection(), 2) << "the Margins page is shown";
}

TEST(TableCellPropertiesSheet, OpensOnARangesCommonValues)
{
    VT_NEED_DISPLAY();
    TableDialogDoc d;
    auto table = MakeTable(CRect(0, 0, 200000, 200000), 2, 2);
    Table::CTable& t = *table->GetTable();
    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    t.SetFill(t.GetRange(), &red, nullptr);
    TableCellPropertiesSheet sheet(nullptr, d.doc, false);
    sheet.Load(CellPropertiesValues::ReadCommon(t, t.GetRange()), t, t.GetRange());
    EXPECT_EQ(sheet.GetFillPage()->GetFillValue().GetType(), CellFillValue::kSolid);
    ASSERT_TRUE(sheet.TakeValues());
    const CellPropertiesValues values = sheet.GetValues();
    ASSERT_NE(values.fill, nullptr);
    EXPECT_TRUE(values.fill->IsEqual(red));
    EXPECT_TRUE(values.ApplyTo(t, t.GetRange()));
    EXPECT_TRUE(t.GetCell(1, 1)->GetBrushFill()->IsEqual(red));
}
