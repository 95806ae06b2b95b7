// Inserting and deleting columns and rows: beside merged blocks, the very
// cells back on undo, the caret kept inside the table.
#include "TableCmdDoc.h"

#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"

using namespace vt::test;
using Table::CRange;

TEST(TableInsertDeleteCommands, InsertAndDeleteUndoAndRedoExactly)
{
    struct Case {
        const char* name;
        CRange selected;
        Kernel::CPtr<SelectionCmd> command;
        int columns;
        int rows;
        std::vector<std::wstring> firstRow;
    };
    const Case cases[] = {
        {"insert a column right", CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableInsertColsCmd(1, -1, false)), 4, 3,
         {L"c0r0", L"", L"c1r0", L"c2r0"}},
        {"insert two columns left", CRange(1, 0, 2, 1), Kernel::CPtr<SelectionCmd>(new TableInsertColsCmd(2, -1, true)), 5,
         3, {L"c0r0", L"", L"", L"c1r0", L"c2r0"}},
        {"insert rows above", CRange(0, 1, 1, 2), Kernel::CPtr<SelectionCmd>(new TableInsertRowsCmd(2, -1, true)), 3, 5,
         {L"c0r0", L"c1r0", L"c2r0"}},
        {"delete the selected columns", CRange(0, 1, 2, 2), Kernel::CPtr<SelectionCmd>(new TableDeleteColsCmd(-1)), 1, 3,
         {L"c2r0"}},
        {"delete one row at 0", CRange(2, 2, 3, 3), Kernel::CPtr<SelectionCmd>(new TableDeleteRowsCmd(1, 0)), 3, 2,
         {L"c0r1", L"c1r1", L"c2r1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d;
        d.Cells().GetCell(1, 1)->SetBrushFill(nullptr);
        const std::vector<Table::CCell*> cellsBefore = d.Cells().GetCells();
        TableState after(d);
        ExpectUndoRedoAlternate(d, c.selected, c.command, &after);
        EXPECT_EQ(d.Cells().GetLimX(), c.columns);
        EXPECT_EQ(d.Cells().GetLimY(), c.rows);
        std::vector<std::wstring> firstRow(after.texts.begin(), after.texts.begin() + c.columns);
        EXPECT_EQ(firstRow, c.firstRow);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.Cells().GetCells(), cellsBefore) << "undo puts the very cells back";
    }
}

TEST(TableInsertDeleteCommands, InsertionGoesBesideAWholeMergedBlock)
{
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        TableCmdDoc d(4, 2);
        d.Cells().SetRangeBreaks(CRange(1, 0, 3, 1), true);
        // The selection starts (ends) inside the merged block.
        d.RunOn(left ? CRange(2, 0, 4, 1) : CRange(0, 0, 2, 1),
                Kernel::CPtr<SelectionCmd>(new TableInsertColsCmd(1, -1, left)));
        EXPECT_EQ(d.Cells().GetLimX(), 5);
        EXPECT_EQ(d.Cells().GetCell(left ? 1 : 3, 1)->GetText(), L"");
        EXPECT_EQ(d.Cells().GetMerges(), (std::vector<CRange>{left ? CRange(2, 0, 4, 1) : CRange(1, 0, 3, 1)}));
    }
}

TEST(TableInsertDeleteCommands, DeletingDeletesMergedCellsAndUndoBringsThemBack)
{
    TableCmdDoc d(4, 2);
    d.Cells().SetRangeBreaks(CRange(1, 0, 3, 2), true);
    ExpectUndoRedoAlternate(d, CRange(1, 0, 3, 1), Kernel::CPtr<SelectionCmd>(new TableDeleteColsCmd(-1)));
    EXPECT_TRUE(d.Cells().GetMerges().empty());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.Cells().GetMerges(), (std::vector<CRange>{CRange(1, 0, 3, 2)}));
}

TEST(TableInsertDeleteCommands, TheCaretIsSelectedAfterwardsAndStaysInTheTable)
{
    TableCmdDoc d;
    d.RunOn(CRange(2, 1, 3, 2), Kernel::CPtr<SelectionCmd>(new TableDeleteColsCmd(-1)));
    d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableInsertRowsCmd(1, -1, false)));
    EXPECT_EQ(d.selected.ranges, (std::vector<CRange>{CRange(1, 1, 2, 2), CRange(0, 1, 1, 2)}));
}

TEST(TableInsertDeleteCommands, TheLastColumnOrRowIsNeverDeleted)
{
    TableCmdDoc d(2, 1);
    d.RunOn(CRange(0, 0, 2, 1), Kernel::CPtr<SelectionCmd>(new TableDeleteColsCmd(-1)));
    d.RunOn(CRange(0, 0, 2, 1), Kernel::CPtr<SelectionCmd>(new TableDeleteRowsCmd(-1)));
    EXPECT_EQ(d.Cells().GetLimX(), 2);
    EXPECT_EQ(d.Cells().GetLimY(), 1);
}
