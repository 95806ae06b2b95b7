// Column widths and row heights: set, distributed, fitted to contents and
// dragged, each undone and redone exactly; a right-to-left table keeps its
// right edge.
#include "TableCmdDoc.h"

#include "commands/tables/TableAutofitCellsCmd.h"
#include "commands/tables/TableDistributeCellsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableResizeCellsCmd.h"
#include "commands/tables/TableResizeRangeCmd.h"


using namespace vt::test;
using Table::CRange;

TEST(TableSizingCommands, SetAndDistributeSizesUndoExactly)
{
    struct Case {
        const char* name;
        bool columns;
        Kernel::CPtr<SelectionCmd> command;
        std::vector<int> start;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"set widths", true, Kernel::CPtr<SelectionCmd>(new TableResizeRangeCmd(true, 45000)), {40000, 50000, 60001},
         {45000, 45000, 60001}},
        {"set heights", false, Kernel::CPtr<SelectionCmd>(new TableResizeRangeCmd(false, 45000)), {40000, 50000, 60001},
         {45000, 45000, 60001}},
        // The remainder of the division is dropped.
        {"distribute", true, Kernel::CPtr<SelectionCmd>(new TableDistributeCellsCmd(true, CRange(0, 0, 3, 1))),
         {40000, 50000, 60001}, {50000, 50000, 50000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d;
        for (int i = 0; i < 3; ++i)
            c.columns ? d.Cells().SetColWidth(i, c.start[static_cast<size_t>(i)])
                      : d.Cells().SetRowHeight(i, c.start[static_cast<size_t>(i)]);
        TableState after(d);
        ExpectUndoRedoAlternate(d, CRange(0, 0, 2, 2), c.command, &after);
        EXPECT_EQ(c.columns ? after.widths : after.heights, c.expected);
        EXPECT_EQ(d.table->GetObjectSize().cx, d.Cells().GetBBox().Width()) << "the object fits its table";
    }
}

TEST(TableSizingCommands, AutofitFitsEachColumnToItsWidestWordAndMergedCellsShareTheShortfall)
{
    TableCmdDoc d(3, 2);
    d.Cells().GetCell(0, 0)->SetText(L"a");
    d.Cells().GetCell(0, 1)->SetText(L"wide wide");
    d.Cells().GetCell(1, 0)->SetText(L"x");
    d.Cells().GetCell(1, 1)->SetText(L"x");
    d.Cells().GetCell(2, 0)->SetText(L"x");
    d.Cells().GetCell(2, 1)->SetText(L"x");
    d.table->Recompose();
    const int wideWord = d.Cells().GetCell(0, 1)->GetMinWidth();
    const int narrow = d.Cells().GetCell(1, 1)->GetMinWidth();
    ASSERT_GT(wideWord, narrow);
    TableState after(d);
    ExpectUndoRedoAlternate(d, CRange(0, 0, 3, 2), Kernel::CPtr<SelectionCmd>(new TableAutofitCellsCmd(true)), &after);
    EXPECT_EQ(after.widths, (std::vector<int>{wideWord, narrow, narrow}));

    // A merged cell whose text is wider than its two columns widens both by
    // equal shares.
    TableCmdDoc m(2, 2);
    m.Cells().SetRangeBreaks(CRange(0, 0, 2, 1), true);
    m.Cells().GetCell(0, 0)->SetText(L"averyveryverylongwordindeedthatisnotbroken");
    m.Cells().GetCell(0, 1)->SetText(L"x");
    m.Cells().GetCell(1, 1)->SetText(L"x");
    m.table->Recompose();
    const int merged = m.Cells().GetCell(0, 0)->GetMinWidth();
    const int single = m.Cells().GetCell(0, 1)->GetMinWidth();
    ASSERT_GT(merged, 2 * single);
    m.RunOn(CRange(0, 0, 2, 2), Kernel::CPtr<SelectionCmd>(new TableAutofitCellsCmd(true)));
    const int share = (merged - 2 * single) / 2;
    EXPECT_EQ(m.Widths(), (std::vector<int>{single + share, single + share}));
}

TEST(TableSizingCommands, DraggingABoundaryWithKeepNextMovesOnlyThatBoundary)
{
    for (const bool keepNext : {true, false}) {
        SCOPED_TRACE(keepNext);
        TableCmdDoc d;
        const std::vector<int> before = d.Cells().GetPositionsX();
        d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableResizeCellsCmd(true, 2, before[2] + 5000, keepNext)));
        const std::vector<int> after = d.Cells().GetPositionsX();
        EXPECT_EQ(after[2], before[2] + 5000);
        EXPECT_EQ(after[3], keepNext ? before[3] : before[3] + 5000);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.Cells().GetPositionsX(), before);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(d.Cells().GetPositionsX(), after);
    }
}

TEST(TableSizingCommands, ARightToLeftTableKeepsItsRightEdgeALeftToRightOneItsLeftEdge)
{
    for (const int binding : {0, 1}) {
        SCOPED_TRACE(binding);
        TableCmdDoc d;
        d.table->SetBinding(binding);
        const CRect before = d.table->GetSpreadBounds();
        d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableInsertColsCmd(1, -1, true)));
        const CRect wider = d.table->GetSpreadBounds();
        EXPECT_GT(wider.Width(), before.Width());
        if (binding == 1)
            EXPECT_EQ(wider.right, before.right);
        else
            EXPECT_EQ(wider.left, before.left);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.table->GetSpreadBounds(), before);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(d.table->GetSpreadBounds(), wider);
    }
}
