// The grid of a table: cells, positions, inserting and deleting lines,
// merged cells and the borders of ranges.
#include "TableTestSupport.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CStory.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "platform/table/CTable.h"

#include <gtest/gtest.h>

using namespace Table;
using namespace table_test;

namespace {

// A table of columns by rows, each cell's text its "x,y".
Kernel::CPtr<CTable> Labelled(Story::CRoot& root, int columns, int rows, int width = 300000, int height = 90000)
{
    Kernel::CPtr<CTable> table(new CTable);
    table->SetRoot(&root);
    table->SetLimX(columns, width);
    table->SetLimY(rows, height);
    for (CCell* cell : table->GetCells())
        cell->SetText(std::to_wstring(cell->GetX()) + L"," + std::to_wstring(cell->GetY()));
    return table;
}

std::wstring Texts(const CTable& table)
{
    std::wstring out;
    for (int y = 0; y < table.GetLimY(); ++y) {
        for (int x = 0; x < table.GetLimX(); ++x)
            out += L"[" + table.GetCell(x, y)->GetText() + L"]";
        out += L"/";
    }
    return out;
}

CCellBorder Line(double width)
{
    const OrvelGDI::CFillSolid black(OrvelGDI::CRGBColour(0));
    const OrvelGDI::CLineStyleSolid style(width);
    return CCellBorder(&black, &style);
}

} // namespace

TEST(CTableGrid, LimitsMakeTheCellsAndBoundaryCellsAndScaleThePositions)
{
    Root r;
    auto table = Labelled(r.root, 3, 2, 300000, 60000);
    EXPECT_EQ(table->GetBBox(), CRect(0, 0, 300000, 60000));
    EXPECT_EQ(table->GetColWidth(1), 100000);
    EXPECT_EQ(table->GetRowHeight(1), 30000);
    // The boundary column and row hold cells; beyond them there are none.
    EXPECT_NE(table->GetCell(3, 2), nullptr);
    EXPECT_EQ(table->GetCell(4, 0), nullptr);
    EXPECT_EQ(table->GetCell(-1, 0), nullptr);
    EXPECT_EQ(table->GetCells().size(), 6u);
    EXPECT_EQ(r.root.GetStoryCount(), 12u) << "every cell, boundary cells too, has a story in the root";
    EXPECT_EQ(table->GetCell(2, 1)->GetBBox(), CRect(200000, 30000, 300000, 60000));

    // Scaling keeps the proportions of unequal columns.
    table->SetColWidth(0, 200000);
    table->SetLimX(3, 200000);
    EXPECT_EQ(table->GetColWidth(0), 100000);
    EXPECT_EQ(table->GetColWidth(1), 50000);

    // Fewer rows drop the last rows and their stories.
    table->SetLimY(1, 0);
    EXPECT_EQ(table->GetLimY(), 1);
    EXPECT_EQ(Texts(*table), L"[0,0][1,0][2,0]/");
    EXPECT_EQ(r.root.GetStoryCount(), 8u);
}

TEST(CTableGrid, InsertedAndDeletedLinesMoveTextPositionsAndMergedCells)
{
    Root r;
    auto table = Labelled(r.root, 3, 3);
    const CCellBorder thick = Line(2000);
    table->GetCell(0, 2)->SetBorder(CCell::kTop, thick);
    ASSERT_TRUE(table->SetRangeBreaks(CRange(1, 1, 3, 3), true));

    ASSERT_TRUE(table->InsX(1, 2));
    EXPECT_EQ(table->GetLimX(), 5);
    EXPECT_EQ(Texts(*table), L"[0,0][][][1,0][2,0]/[0,1][][][1,1\n2,1\n1,2\n2,2][]/[0,2][][][][]/");
    EXPECT_EQ(table->GetColWidth(1), table->GetColWidth(0)) << "as wide as the column beside them";
    EXPECT_EQ(table->GetMergedRange(4, 2), CRange(3, 1, 5, 3)) << "the merged cell moved with its columns";
    EXPECT_EQ(table->GetPosX(5), 300000 + 2 * 100000);

    ASSERT_TRUE(table->InsY(2, 1));
    EXPECT_EQ(table->GetMergedRange(3, 1), CRange(3, 1, 5, 4)) << "a row inserted inside widens it";
    EXPECT_EQ(table->GetCell(0, 2)->GetLocalBorder(CCell::kTop), thick) << "new cells take the formats beside them";
    EXPECT_FALSE(table->GetCell(0, 2)->HasText());

    ASSERT_TRUE(table->DelX(0, 4));
    EXPECT_EQ(table->GetLimX(), 1);
    EXPECT_EQ(table->GetMergedRange(0, 1), CRange(0, 1, 1, 4));
    ASSERT_TRUE(table->DelY(1, 3));
    EXPECT_TRUE(table->GetMerges().empty()) << "a merged cell wholly removed goes";
    EXPECT_EQ(Texts(*table), L"[2,0]/");

    EXPECT_FALSE(table->DelX(0, 2));
    EXPECT_FALSE(table->InsY(3, 1));
    EXPECT_FALSE(table->InsX(0, 0));
}

TEST(CTableGrid, MergingGathersTextsAndSplittingLeavesTheCellsApart)
{
    Root r;
    auto table = Labelled(r.root, 3, 3);
    ASSERT_TRUE(table->SetRangeBreaks(CRange(0, 0, 2, 2), true));
    CCell* first = table->GetCell(0, 0);
    EXPECT_EQ(first->GetText(), L"0,0\n1,0\n0,1\n1,1");
    EXPECT_FALSE(table->GetCell(1, 1)->HasText());
    EXPECT_TRUE(table->GetCell(1, 1)->IsBrokenInto());
    EXPECT_FALSE(first->IsBrokenInto());
    EXPECT_EQ(first->GetBrokenBBox(), CRect(0, 0, 200000, 60000));
    EXPECT_EQ(table->GetCell(1, 1, true), first);
    EXPECT_EQ(table->GetBreakEnd(0, 0, CCell::kRight), 1);
    EXPECT_EQ(table->GetBreakEnd(1, 1, CCell::kBottom), 1);
    EXPECT_EQ(table->GetBreakEnd(2, 2, CCell::kBottom), 2);
    EXPECT_EQ(table->ExpandToMerges(CRange(1, 1, 3, 3)), CRange(0, 0, 3, 3));

    // A merge over part of another splits the old one first.
    ASSERT_TRUE(table->SetRangeBreaks(CRange(1, 1, 3, 2), true));
    EXPECT_EQ(table->GetMerges().size(), 1u);
    EXPECT_FALSE(table->GetCell(0, 1)->IsBrokenInto());
    EXPECT_EQ(table->GetCell(1, 1)->GetText(), L"2,1");

    ASSERT_TRUE(table->SetRangeBreaks(table->GetRange(), false));
    EXPECT_TRUE(table->GetMerges().empty());
    EXPECT_FALSE(table->SetRangeBreaks(CRange(2, 2, 4, 3), true)) << "outside the grid";
}

TEST(CTableGrid, RangeBordersChooseSidesByMaskAndShareLinesWithNeighbours)
{
    Root r;
    auto table = Labelled(r.root, 3, 3);
    const CCellBorder outer = Line(3000);
    const CCellBorder inner = Line(500);
    table->SetBorder(CRange(0, 0, 2, 2), CTable::kBorderLeft | CTable::kBorderTop | CTable::kBorderRight |
                                               CTable::kBorderBottom, outer);
    table->SetBorder(CRange(0, 0, 2, 2), CTable::kBorderInsideH | CTable::kBorderInsideV, inner);

    struct Case {
        int x, y, side;
        double width;
    };
    const Case cases[] = {
        {0, 0, CCell::kLeft, 3000},  {0, 0, CCell::kTop, 3000},   {0, 0, CCell::kRight, 500},
        {0, 0, CCell::kBottom, 500}, {1, 1, CCell::kRight, 3000}, {1, 1, CCell::kBottom, 3000},
        {2, 1, CCell::kLeft, 3000},  {2, 1, CCell::kRight, 0},    {1, 2, CCell::kTop, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->GetCell(c.x, c.y)->GetBorder(c.side)->GetWidth(), c.width)
            << c.x << "," << c.y << " side " << c.side;
    // The bottom line of the last row is the boundary row's top.
    table->SetBorder(CRange(0, 2, 3, 3), CTable::kBorderBottom, outer);
    EXPECT_EQ(table->GetCell(1, 3)->GetLocalBorder(CCell::kTop), outer);
    EXPECT_EQ(table->GetCell(3, 3)->GetBorder(CCell::kRight), nullptr) << "no cell beyond the boundary";
}

TEST(CTableGrid, TabbedTextGivesRowsPerLineAndCellsPerTab)
{
    struct Case {
        const char* name;
        std::wstring text;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {"one cell", L"alone", 1, 1},
        {"a final line end ends the row", L"a\tb\r\nc\td\r\n", 2, 2},
        {"ragged rows", L"a\nb\tc\td\n", 2, 3},
        {"empty fields count", L"\t\t\n", 1, 3},
        {"lone carriage returns", L"a\rb\rc", 3, 1},
    };
    for (const Case& c : cases) {
        CImportFormatTabbedText data;
        ASSERT_TRUE(data.SetData(c.text)) << c.name;
        EXPECT_EQ(data.GetRows(), c.rows) << c.name;
        EXPECT_EQ(data.GetColumns(), c.columns) << c.name;
    }
    CImportFormatTabbedText data;
    EXPECT_FALSE(data.SetData(L""));
    EXPECT_FALSE(data.SetData(std::wstring(CImportFormatTabbedText::kMaxColumns, L'\t'))) << "too many columns";

    Root r;
    auto table = Labelled(r.root, 3, 2);
    ASSERT_TRUE(data.SetData(L"x\ty\nz"));
    data.InsertTabbedText(*table, CRange(1, 0, 3, 2));
    EXPECT_EQ(Texts(*table), L"[0,0][x][y]/[0,1][z][2,1]/");
}
