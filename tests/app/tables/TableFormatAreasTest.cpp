// The sample grid of the formats editor: painted areas turned into cell
// rules that keep their places in tables of any size, rules turned back
// into areas, painting over areas, rows and columns added and removed.
#include "app/tables/TableFormatAreas.h"
#include "platform/table/CellRule.h"
#include "platform/table/TableFormat.h"

#include <gtest/gtest.h>

namespace {

struct RuleRow {
    int firstX, lastX, firstY, lastY;
    Table::CellRule::Mod xMod, yMod;
    int format;
};

RuleRow RowOf(const Table::CellRule& r)
{
    return {r.GetFirstX(), r.GetLastX(), r.GetFirstY(), r.GetLastY(), r.GetXMod(), r.GetYMod(), r.GetFormat()};
}

// Five by five, one header row: H on the header, A and B on alternate body rows.
TableFormatAreas BandedSample()
{
    TableFormatAreas page;
    page.ResetGrid(5, 5);
    page.SetBorders(CRect(0, 1, 0, 0));
    page.AddCellFormat(Table::CellFormat(L"H"));
    page.AddCellFormat(Table::CellFormat(L"A"));
    page.AddCellFormat(Table::CellFormat(L"B"));
    page.ApplyCellFormat({CRect(0, 0, 5, 1)}, 0);
    page.ApplyCellFormat({CRect(0, 1, 5, 2), CRect(0, 3, 5, 4)}, 1);
    page.ApplyCellFormat({CRect(0, 2, 5, 3), CRect(0, 4, 5, 5)}, 2);
    return page;
}

} // namespace

TEST(TableFormatAreas, BandedBodyRowsBecomeModuloRulesThatAlternateInALongTable)
{
    TableFormatAreas page = BandedSample();
    Table::TableFormat format(L"Banded");
    page.SaveToFormat(format);
    ASSERT_EQ(format.GetNumRules(), 5u);
    EXPECT_EQ(format.GetOptimalSize(), CSize(5, 5));
    EXPECT_EQ(format.GetBorders(), CRect(0, 1, 0, 0));
    const Table::CellRule::Mod allColumns{5, 0, 4};
    // The top (last painted) area comes first.
    const RuleRow expected[] = {
        {1, 0, 2, 0, allColumns, {4, 3, 3}, 2}, {1, 0, 2, 0, allColumns, {4, 1, 1}, 2},
        {1, 0, 2, 0, allColumns, {4, 2, 2}, 1}, {1, 0, 2, 0, allColumns, {4, 0, 0}, 1},
        {1, 0, 1, 1, allColumns, {1, 0, 0}, 0},
    };
    for (size_t i = 0; i < 5; ++i) {
        const RuleRow got = RowOf(format.GetRules()[i]);
        const RuleRow& want = expected[i];
        EXPECT_EQ(got.firstX, want.firstX) << i;
        EXPECT_EQ(got.lastX, want.lastX) << i;
        EXPECT_EQ(got.firstY, want.firstY) << i;
        EXPECT_EQ(got.lastY, want.lastY) << i;
        EXPECT_EQ(got.xMod, want.xMod) << i;
        EXPECT_EQ(got.yMod, want.yMod) << i;
        EXPECT_EQ(got.format, want.format) << i;
    }
    // In a table of 20 rows the body alternates A, B under the header.
    for (int y = 0; y < 20; ++y) {
        const Table::CellFormat* cell = format.FormatForCell(2, y, CSize(5, 20));
        ASSERT_NE(cell, nullptr) << y;
        EXPECT_EQ(cell->GetName(), y == 0 ? L"H" : y % 2 ? L"A" : L"B") << y;
    }
}

TEST(TableFormatAreas, FirstAndLastColumnsKeepTheirPlaces)
{
    struct Case {
        CRect borders;
        CRect area;
        int firstX, lastX;
        Table::CellRule::Mod xMod;
        size_t rules;
    };
    const Case cases[] = {
        {CRect(0, 0, 1, 0), CRect(4, 0, 5, 5), -1, -1, {1, 0, 0}, 1},
        {CRect(0, 0, 0, 0), CRect(4, 0, 5, 5), 1, 0, {5, 4, 4}, 1},
        {CRect(1, 0, 0, 0), CRect(0, 0, 5, 5), 1, 0, {1, 0, 0}, 1},
        {CRect(1, 0, 1, 0), CRect(0, 0, 3, 5), 1, 1, {1, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        Table::TableFormat format;
        TableFormatAreas::AddRuleForArea(format, c.area, 0, c.borders, CSize(5, 5));
        ASSERT_EQ(format.GetNumRules(), c.rules) << c.area.left << "-" << c.area.right;
        const Table::CellRule& rule = format.GetRules()[0];
        EXPECT_EQ(rule.GetFirstX(), c.firstX);
        EXPECT_EQ(rule.GetLastX(), c.lastX);
        EXPECT_EQ(rule.GetXMod(), c.xMod);
    }
}

TEST(TableFormatAreas, PaintingOverAnAreaCutsOrRemovesIt)
{
    TableFormatAreas page;
    page.ResetGrid(4, 4);
    page.AddCellFormat(Table::CellFormat(L"X"));
    page.AddCellFormat(Table::CellFormat(L"Y"));
    page.ApplyCellFormat({CRect(0, 0, 4, 4)}, 0);
    page.ApplyCellFormat({CRect(1, 1, 3, 2)}, 1);
    page.ApplyCellFormat({CRect(0, 0, 4, 4)}, 1);
    ASSERT_EQ(page.GetAreas().size(), 1u) << "the areas painted over exactly are gone";
    EXPECT_EQ(page.GetAreas()[0].format, 1);
    EXPECT_EQ(page.AreaAt(2, 2), 0) << "renumbered";

    page.ApplyCellFormat({CRect(0, 0, 2, 2)}, 0);
    ASSERT_EQ(page.GetAreas().size(), 3u) << "the whole area cut in two around the corner";
    EXPECT_EQ(page.FormatOfSelection({CRect(0, 0, 1, 1)}), 0);
    EXPECT_EQ(page.FormatOfSelection({CRect(3, 3, 4, 4)}), 1);
    EXPECT_EQ(page.FormatOfSelection({CRect(1, 1, 3, 3)}), -1) << "two areas";
    EXPECT_EQ(page.FormatOfSelection({}), -1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(page.GetAreas()[static_cast<size_t>(page.AreaAt(x, y))].format, x < 2 && y < 2 ? 0 : 1)
                << x << "," << y;

    page.DeleteCellFormat(0);
    EXPECT_EQ(page.FormatOfSelection({CRect(0, 0, 1, 1)}), -1) << "its areas have no format";
    EXPECT_EQ(page.FormatOfSelection({CRect(3, 3, 4, 4)}), 0);
    Table::TableFormat format;
    page.SaveToFormat(format);
    for (const Table::CellRule& rule : format.GetRules())
        EXPECT_EQ(rule.GetFormat(), 0) << "a rule without a format points at the first";
}

TEST(TableFormatAreas, RowsAndColumnsStayBetween1And10AndBodyAreasGrow)
{
    TableFormatAreas page = BandedSample();
    ASSERT_TRUE(page.AddRow());
    EXPECT_EQ(page.GetRows(), 6);
    EXPECT_EQ(page.GetAreas()[static_cast<size_t>(page.AreaAt(0, 5))].format, 2) << "the last body area grew";
    for (int i = 0; i < 10; ++i)
        page.AddRow();
    EXPECT_EQ(page.GetRows(), 10);
    EXPECT_FALSE(page.AddRow());
    while (page.RemoveRow()) {
    }
    EXPECT_EQ(page.GetRows(), 1);
    EXPECT_FALSE(page.RemoveRow()) << "the last row stays";
    ASSERT_TRUE(page.RemoveColumn());
    EXPECT_EQ(page.GetColumns(), 4);
    for (const TableFormatAreas::Area& area : page.GetAreas())
        EXPECT_LE(area.rect.right, 4);
}

TEST(TableFormatAreas, LoadingAndSavingKeepsTheRulesAndAWholeTableRuleLosesTheHeaderUnderIt)
{
    TableFormatAreas page = BandedSample();
    Table::TableFormat saved;
    page.SaveToFormat(saved);
    TableFormatAreas again;
    again.LoadFromFormat(saved);
    EXPECT_EQ(again.GetCellFormats().size(), 3u);
    Table::TableFormat resaved;
    again.SaveToFormat(resaved);
    EXPECT_EQ(resaved.GetRules(), saved.GetRules());

    Table::TableFormat layered;
    layered.SetOptimalSize(CSize(3, 3));
    layered.SetBorders(CRect(0, 1, 0, 0));
    layered.AddCellFormat(Table::CellFormat(L"H"));
    layered.AddCellFormat(Table::CellFormat(L"All"));
    TableFormatAreas::AddRuleForArea(layered, CRect(0, 0, 3, 1), 0, layered.GetBorders(), CSize(3, 3));
    TableFormatAreas::AddRuleForArea(layered, CRect(0, 0, 3, 3), 1, layered.GetBorders(), CSize(3, 3));
    TableFormatAreas loaded;
    loaded.LoadFromFormat(layered);
    Table::TableFormat out;
    loaded.SaveToFormat(out);
    ASSERT_EQ(out.GetNumRules(), 2u);
    EXPECT_EQ(out.GetRules()[1].GetRect(CSize(3, 3), CRect(0, 1, 0, 0)), CRect(0, 1, 3, 3))
        << "the whole-table rule comes back without the header row";
}
