// The values of the cell properties pages: the border edges and presets,
// the margins shared by a range, the orientation's angle text.
#include "TableTestFixture.h"

#include "app/tables/CellAngleText.h"
#include "app/tables/CellBorderEdges.h"
#include "app/tables/CellPropertiesValues.h"
#include "app/tables/CellRangeMargins.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Selected(const CellBorderEdges& edges)
{
    std::vector<int> out;
    for (int i = 0; i < CellBorderEdges::kCount; ++i)
        if (edges.IsSelected(i))
            out.push_back(i);
    return out;
}

bool HasLine(const CellBorderEdges& edges, int i)
{
    const OrvelGDI::CLineStyle* style = edges.GetEdgeLineStyle(i);
    return style && !style->IsNone();
}

} // namespace

TEST(CellBorderEdges, EachPresetSetsItsEdgesAndClearsTheOthers)
{
    const std::pair<int, std::vector<int>> presets[] = {
        {11423, {0, 1, 2, 3, 4, 5}}, {11429, {0, 1, 2, 3}}, {11426, {4, 5}}, {11432, {0, 2, 4}}, {11425, {1, 3, 5}},
        {11428, {}},                 {11431, {1}},          {11424, {3}},    {11427, {0}},       {11430, {2}},
    };
    for (const auto& [id, edges] : presets) {
        CellBorderEdges page;
        ASSERT_TRUE(page.ApplyPreset(11423));
        ASSERT_TRUE(page.ApplyPreset(id));
        EXPECT_EQ(Selected(page), edges) << id;
        for (int i = 0; i < CellBorderEdges::kCount; ++i) {
            const bool set = std::find(edges.begin(), edges.end(), i) != edges.end();
            EXPECT_EQ(HasLine(page, i), set) << id << " edge " << i;
            if (set) {
                EXPECT_EQ(page.GetEdgeLineStyle(i)->GetWidth(), 750);
                EXPECT_FALSE(page.GetEdgeFill(i)->IsNone());
            }
        }
        EXPECT_EQ(page.AnySelected(), !edges.empty()) << "Line Style follows the selection";
    }
    CellBorderEdges page;
    EXPECT_FALSE(page.ApplyPreset(12838)) << "not a preset";
}

TEST(CellBorderEdges, APresetKeepsAnEdgesOwnLine)
{
    CellBorderEdges page;
    const OrvelGDI::CLineStyleSolid thick(2000);
    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    page.SetEdgeLineStyle(1, &thick);
    page.SetEdgeFill(1, &red);
    page.SetEdgeLineStyle(2, nullptr);
    ASSERT_TRUE(page.ApplyPreset(11429));
    EXPECT_EQ(page.GetEdgeLineStyle(1)->GetWidth(), 2000);
    EXPECT_TRUE(page.GetEdgeFill(1)->IsEqual(red));
    EXPECT_EQ(page.GetEdgeLineStyle(2)->GetWidth(), 750) << "an edge without a line gets the default one";
}

TEST(CellBorderEdges, TheLineChoiceGoesToSelectedEdgesAndAColourWithoutALineRemovesThem)
{
    CellBorderEdges page;
    ASSERT_TRUE(page.ApplyPreset(11423));
    page.Click(0, false);
    page.Click(3, true);
    EXPECT_EQ(Selected(page), (std::vector<int>{0, 3}));

    const OrvelGDI::CLineStyle* style = nullptr;
    const OrvelGDI::CFill* fill = nullptr;
    page.GetShared(style, fill);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetWidth(), 750);

    const OrvelGDI::CLineStyleSolid wide(3000);
    const OrvelGDI::CFillSolid blue{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 255))};
    page.ApplyLineChoice(wide, blue);
    EXPECT_EQ(page.GetEdgeLineStyle(0)->GetWidth(), 3000);
    EXPECT_EQ(page.GetEdgeLineStyle(3)->GetWidth(), 3000);
    EXPECT_EQ(page.GetEdgeLineStyle(1)->GetWidth(), 750) << "unselected edges keep theirs";

    page.Click(1, true);
    page.GetShared(style, fill);
    EXPECT_EQ(style, nullptr) << "the selected edges' widths differ";
    EXPECT_EQ(fill, nullptr) << "black and blue differ";
}

TEST(CellBorderEdges, ChoosingAColourButNoLineLeavesNoInvisibleLines)
{
    const OrvelGDI::CFillSolid blue{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 255))};
    const OrvelGDI::CLineStyleNone noLine;
    const OrvelGDI::CLineStyleSolid line(1000);
    const OrvelGDI::CFillNone noColour;
    const std::pair<const OrvelGDI::CLineStyle*, const OrvelGDI::CFill*> choices[] = {{&noLine, &blue},
                                                                                       {&line, &noColour}};
    for (auto [style, fill] : choices) {
        CellBorderEdges page;
        ASSERT_TRUE(page.ApplyPreset(11429));
        page.ApplyLineChoice(*style, *fill);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(HasLine(page, i)) << i;
            EXPECT_TRUE(page.GetEdgeFill(i)->IsNone()) << i;
        }
        EXPECT_FALSE(page.AnySelected()) << "edges without a line are unselected";
    }
}

TEST(CellRangeMargins, MarginsThatDifferAcrossTheRangeAreLeftToEachCell)
{
    auto table = MakeTable(CRect(0, 0, 200000, 100000), 3, 2);
    Table::CTable& t = *table->GetTable();
    for (Table::CCell* cell : t.GetCells())
        cell->SetMargin(1000, 2000, 3000, 4000);
    t.GetCell(1, 1)->SetMargin(1000, 2000, 3000, 9000);
    t.GetCell(2, 0)->SetMargin(500, 2000, 3000, 4000);

    const CellRangeMargins inner = CellRangeMargins::Read(t, Table::CRange(0, 0, 2, 2));
    EXPECT_EQ(inner.margins, CRect(1000, 2000, 3000, 4000));
    EXPECT_EQ(inner.shared, CellRangeMargins::kAll & ~CellRangeMargins::kBottom);
    const CellRangeMargins all = CellRangeMargins::Read(t, t.GetRange());
    EXPECT_EQ(all.shared, CellRangeMargins::kTop | CellRangeMargins::kRight);
    const CellRangeMargins none = CellRangeMargins::Read(t, Table::CRange());
    EXPECT_EQ(none.margins, CRect(1000, 1000, 1000, 1000));

    // OK without touching the bottom edit keeps each cell's own bottom.
    const CRect page(1500, 2500, 3500, 0);
    EXPECT_EQ(CellRangeMargins::Merge(CRect(1000, 2000, 3000, 9000), page, inner.shared),
              CRect(1500, 2500, 3500, 9000));
}

TEST(CellAngleText, TypedAnglesAreKeptToWholeDegreesFrom0To359)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"400", L"359"}, {L"-20", L"0"}, {L"359", L"359"}, {L"45.7", L"45"}, {L"", L""}, {L"x", L"x"}, {L"0", L"0"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(CellAngleText::Normalise(typed), shown) << std::string(typed.begin(), typed.end());
    EXPECT_EQ(CellAngleText::FromRotation(-9000), L"270");
    EXPECT_EQ(CellAngleText::FromRotation(45000), L"90");
    EXPECT_EQ(CellAngleText::ToRotation(L"45"), 4500);
    EXPECT_EQ(CellAngleText::PressedPreset(L"90"), 2);
    EXPECT_EQ(CellAngleText::PressedPreset(L"30"), std::nullopt);
}

TEST(CellAngleText, CellsAtDifferentAnglesShowNoAngle)
{
    CellAngleText same;
    same.AddCell(9000);
    same.AddCell(9000);
    EXPECT_EQ(same.GetText(), L"90");
    CellAngleText mixed;
    mixed.AddCell(0);
    mixed.AddCell(9000);
    mixed.AddCell(0);
    EXPECT_EQ(mixed.GetText(), L"");
}

TEST(CellPropertiesValues, OnlyWhatWasSetIsLaidOverTheRange)
{
    auto object = MakeTable(CRect(0, 0, 300000, 300000), 3, 3);
    Table::CTable& t = *object->GetTable();
    const OrvelGDI::CFillSolid grey{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(200, 200, 200))};
    for (Table::CCell* cell : t.GetCells()) {
        cell->SetBrushFill(&grey);
        cell->SetMargin(1000, 1000, 1000, 1000);
    }
    CellPropertiesValues values;
    values.edgeStyles[1] = std::make_unique<OrvelGDI::CLineStyleSolid>(2000);
    values.edgeFills[1] = std::make_unique<OrvelGDI::CFillSolid>();
    values.transparency = std::make_unique<OrvelGDI::CFillNone>();
    values.margins = CRect(5000, 0, 0, 0);
    values.marginMask = CellRangeMargins::kLeft;
    const Table::CRange range(0, 1, 2, 3);
    ASSERT_TRUE(values.ApplyTo(t, range));
    EXPECT_TRUE(t.GetCell(0, 1)->GetBorder(Table::CCell::kTop)->IsVisible()) << "the range's top edge";
    EXPECT_EQ(t.GetCell(0, 1)->GetBorder(Table::CCell::kTop)->GetWidth(), 2000);
    EXPECT_TRUE(t.GetCell(1, 2)->GetBrushFill()->IsEqual(grey)) << "no fill chosen: each cell keeps its own";
    EXPECT_EQ(t.GetCell(1, 2)->GetMargin(), CRect(5000, 1000, 1000, 1000));
    EXPECT_EQ(t.GetCell(2, 2)->GetMargin(), CRect(1000, 1000, 1000, 1000)) << "outside the range";
    EXPECT_FALSE(values.ApplyTo(t, Table::CRange(0, 0, 4, 1)));
}

TEST(CellPropertiesValues, ARangeOpensWithWhatItsCellsShare)
{
    auto object = MakeTable(CRect(0, 0, 300000, 300000), 3, 3);
    Table::CTable& t = *object->GetTable();
    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    const OrvelGDI::CLineStyleSolid thin(500);
    t.SetBorder(t.GetRange(), Table::CTable::kBorderAll, Table::CCellBorder(&red, &thin));
    const OrvelGDI::CLineStyleSolid thick(3000);
    t.SetBorder(Table::CRange(0, 0, 1, 1), Table::CTable::kBorderLeft, Table::CCellBorder(&red, &thick));
    t.SetFill(t.GetRange(), &red, nullptr);
    const OrvelGDI::CFillSolid blue{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 255))};
    t.GetCell(2, 2)->SetBrushFill(&blue);

    const CellPropertiesValues values = CellPropertiesValues::ReadCommon(t, Table::CRange(0, 0, 2, 2));
    EXPECT_EQ(values.edgeStyles[0], nullptr) << "the left edge's cells differ";
    ASSERT_NE(values.edgeStyles[1], nullptr);
    EXPECT_EQ(values.edgeStyles[1]->GetWidth(), 500);
    ASSERT_NE(values.edgeStyles[4], nullptr) << "the inside lines";
    ASSERT_NE(values.fill, nullptr);
    EXPECT_TRUE(values.fill->IsEqual(red));
    EXPECT_EQ(values.transparency, nullptr);
    EXPECT_EQ(CellPropertiesValues::ReadCommon(t, t.GetRange()).fill, nullptr) << "one cell is blue";
}
