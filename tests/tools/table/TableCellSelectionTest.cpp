// The cell selection of a table edit: key moves over merged cells, ranges
// grown and shrunk by Shift-arrows, whole rows and columns, the fill handle
// and the destination of a cell drag.
#include "TableTestFixture.h"

#include "tools/table/TableCellSelection.h"

#include <gtest/gtest.h>

namespace {

// 4 columns by 5 rows; cell (1, 1) merged down to row 3, cells (2, 4)-(3, 4)
// merged across.
std::unique_ptr<TableObject> MergedGrid()
{
    auto table = MakeTable(CRect(0, 0, 400000, 500000), 4, 5);
    EXPECT_TRUE(table->GetTable()->SetRangeBreaks(Table::CRange(1, 1, 2, 4), true));
    EXPECT_TRUE(table->GetTable()->SetRangeBreaks(Table::CRange(2, 4, 4, 5), true));
    return table;
}

} // namespace

TEST(TableCellSelection, DownFromAMergedCellLandsBelowTheMergeAndUpGoesAboveItsOrigin)
{
    auto object = MergedGrid();
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.SelectCell(t, 1, 2);
    EXPECT_EQ(s.GetActive(), CPoint(1, 1)) << "a merged cell is selected by its origin";
    EXPECT_FALSE(s.IsMultiCell());
    EXPECT_EQ(s.GetEffectiveRange(t), Table::CRange(1, 1, 2, 4));
    ASSERT_TRUE(s.MoveToCellBelow(t));
    EXPECT_EQ(s.GetActive(), CPoint(1, 4));
    EXPECT_FALSE(s.MoveToCellBelow(t)) << "the last row";
    s.SelectCell(t, 1, 3);
    ASSERT_TRUE(s.MoveToCellAbove(t));
    EXPECT_EQ(s.GetActive(), CPoint(1, 0));
    EXPECT_FALSE(s.MoveToCellAbove(t));
}

TEST(TableCellSelection, TabSkipsCellsMergedIntoOthersAndStopsAtTheEnds)
{
    auto object = MergedGrid();
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.SelectCell(t, 0, 2);
    ASSERT_TRUE(s.MoveToNextCell(t, true));
    EXPECT_EQ(s.GetActive(), CPoint(2, 2)) << "(1, 2) lies in the merge of (1, 1)";
    s.SelectCell(t, 1, 4);
    ASSERT_TRUE(s.MoveToNextCell(t, true));
    EXPECT_EQ(s.GetActive(), CPoint(2, 4));
    EXPECT_FALSE(s.MoveToNextCell(t, true)) << "(3, 4) is merged in: no next cell";
    ASSERT_TRUE(s.MoveToPreviousCell(t, true));
    EXPECT_EQ(s.GetActive(), CPoint(1, 4));
    s.SelectCell(t, 0, 0);
    EXPECT_FALSE(s.MoveToPreviousCell(t, true)) << "Shift+Tab in the first cell";
    ASSERT_TRUE(s.MoveToNextCell(t, true));
    EXPECT_EQ(s.GetActive(), CPoint(1, 0));
}

TEST(TableCellSelection, ShiftArrowsGrowAwayFromTheActiveCellAndShrinkBack)
{
    auto object = MakeTable(CRect(0, 0, 300000, 300000), 3, 3);
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.SelectCell(t, 1, 1);
    ASSERT_TRUE(s.Extend(t, TableCellSelection::kRight, true));
    EXPECT_EQ(s.GetRange(), Table::CRange(1, 1, 3, 2));
    EXPECT_TRUE(s.IsMultiCell());
    EXPECT_FALSE(s.Extend(t, TableCellSelection::kRight, true)) << "at the table's edge";
    ASSERT_TRUE(s.Extend(t, TableCellSelection::kLeft, true));
    EXPECT_EQ(s.GetRange(), Table::CRange(1, 1, 2, 2)) << "shrinks back first";
    ASSERT_TRUE(s.Extend(t, TableCellSelection::kLeft, true));
    EXPECT_EQ(s.GetRange(), Table::CRange(0, 1, 2, 2));
    ASSERT_TRUE(s.Extend(t, TableCellSelection::kUp, true));
    EXPECT_EQ(s.GetRange(), Table::CRange(0, 0, 2, 2));
    ASSERT_TRUE(s.Extend(t, TableCellSelection::kDown, true));
    EXPECT_EQ(s.GetRange(), Table::CRange(0, 1, 2, 2));
    EXPECT_EQ(s.GetActive(), CPoint(1, 1));

    ASSERT_TRUE(s.Extend(t, TableCellSelection::kDown, false));
    EXPECT_EQ(s.GetRange(), Table::CRange(1, 2, 2, 3)) << "a plain arrow moves the active cell";
    EXPECT_FALSE(s.Extend(t, TableCellSelection::kDown, false)) << "the last row";
}

TEST(TableCellSelection, WholeRowsColumnsAndDraggedRanges)
{
    auto object = MergedGrid();
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.SelectRows(t, 3, 2);
    EXPECT_EQ(s.GetRange(), Table::CRange(0, 1, 4, 4)) << "the merge reaching row 1 comes along";
    EXPECT_TRUE(s.SpansWholeRows(t));
    EXPECT_FALSE(s.SpansWholeColumns(t));
    EXPECT_EQ(s.GetActive(), CPoint(0, 2));
    s.SelectColumns(t, 3, 3);
    EXPECT_EQ(s.GetRange(), Table::CRange(2, 0, 4, 5)) << "the merge across row 4";
    EXPECT_TRUE(s.SpansWholeColumns(t));

    s.SelectCell(t, 0, 0);
    EXPECT_TRUE(s.ExtendTo(t, CPoint(1, 2)));
    EXPECT_EQ(s.GetRange(), Table::CRange(0, 0, 2, 4));
    EXPECT_FALSE(s.ExtendTo(t, CPoint(1, 3))) << "the same range";
}

TEST(TableCellSelection, TheFillGrowsAlongTheLongerWayAndTakesWholeMergedCells)
{
    auto object = MergedGrid();
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.Set(Table::CRange(0, 0, 1, 1), CPoint(0, 0));
    struct Case {
        CPoint pointer;
        Table::CRange fill;
    };
    const Case cases[] = {
        {{3, 1}, {0, 0, 4, 1}},
        {{1, 3}, {0, 0, 1, 4}},
        {{2, 2}, {0, 0, 1, 3}},
        {{0, 4}, {0, 0, 1, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.GrowFill(t, CPoint(0, 0), c.pointer), c.fill) << c.pointer.x << "," << c.pointer.y;
    s.Set(Table::CRange(0, 2, 1, 3), CPoint(0, 2));
    EXPECT_EQ(s.GrowFill(t, CPoint(0, 2), CPoint(1, 2)), Table::CRange(0, 1, 2, 4)) << "the merge on the edge";
}

TEST(TableCellSelection, AMovedRangeStaysInsideTheTable)
{
    auto object = MakeTable(CRect(0, 0, 400000, 400000), 4, 4);
    const Table::CTable& t = *object->GetTable();
    TableCellSelection s;
    s.Set(Table::CRange(1, 1, 3, 3), CPoint(1, 1));
    EXPECT_EQ(s.MoveDestination(t, CPoint(2, 2), CPoint(3, 2)), Table::CRange(2, 1, 4, 3));
    EXPECT_EQ(s.MoveDestination(t, CPoint(2, 2), CPoint(0, 0)), Table::CRange(0, 0, 2, 2)) << "never above or left";
    EXPECT_EQ(s.MoveDestination(t, CPoint(1, 1), CPoint(3, 3)), Table::CRange(3, 3, 4, 4)) << "cut at the far edges";
    EXPECT_EQ(TableCellSelection::CellNear(t, CPoint(-500, 999999)), CPoint(0, 3));
    EXPECT_EQ(TableCellSelection::CellNear(t, CPoint(t.GetPosX(2) + 1, t.GetPosY(1))), CPoint(2, 1));
}
