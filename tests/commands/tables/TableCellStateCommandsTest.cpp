// Merging, alignment, designation and character formats of cells: done,
// undone and redone, on a fixed range or on the selection's cells.
#include "TableCmdDoc.h"

#include "commands/tables/TableCellApplyGlyphDeltaCmd.h"
#include "commands/tables/TableCellDesignationCmd.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "commands/tables/TableMergeCellsCmd.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"

using namespace vt::test;
using Table::CRange;

TEST(TableCellStateCommands, MergeGathersTheTextsAndUndoSeparatesThemAgain)
{
    TableCmdDoc d;
    d.Cells().GetCell(1, 0)->SetText(L"");
    TableState merged(d);
    ExpectUndoRedoAlternate(d, CRange(0, 0, 2, 2), Kernel::CPtr<SelectionCmd>(new TableMergeCellsCmd(true)), &merged);
    ASSERT_EQ(merged.merges.size(), 1u);
    EXPECT_EQ(merged.merges[0], CRange(0, 0, 2, 2));
    EXPECT_EQ(d.Cells().GetCell(0, 0)->GetText(), L"c0r0\nc0r1\nc1r1");
    EXPECT_FALSE(d.Cells().GetCell(0, 1)->HasText());
    EXPECT_EQ(d.Stack().GetUndo(0), L"Merge Cells");
}

TEST(TableCellStateCommands, SeparatingMergedCellsIsUndone)
{
    TableCmdDoc d;
    d.Cells().SetRangeBreaks(CRange(1, 0, 3, 2), true);
    TableState separated(d);
    ExpectUndoRedoAlternate(d, CRange(0, 0, 3, 3), Kernel::CPtr<SelectionCmd>(new TableMergeCellsCmd(false)),
                            &separated);
    EXPECT_TRUE(separated.merges.empty());
}

TEST(TableCellStateCommands, EachCellCommandChangesTheRangeOnlyAndUndoesExactly)
{
    struct Case {
        const char* name;
        Kernel::CPtr<SelectionCmd> command;
        int (*read)(const Table::CCell&);
        int expected;
    };
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(uint8_t(1)));
    const Case cases[] = {
        {"valign", Kernel::CPtr<SelectionCmd>(new TableCellVAlignCmd(Table::CCell::kAlignBottom)),
         [](const Table::CCell& c) { return c.GetVAlignType(); }, Table::CCell::kAlignBottom},
        {"designation", Kernel::CPtr<SelectionCmd>(new TableCellDesignationCmd(5)),
         [](const Table::CCell& c) { return c.GetDesignation(); }, 5},
        {"bold", Kernel::CPtr<SelectionCmd>(new TableCellApplyGlyphDeltaCmd(bold)),
         [](const Table::CCell& c) {
             const auto atts = c.GetStory()->GetGlyphAtts(1);
             return atts && atts->Has(Story::GlyphAttNo::kBold) ? 1 : 0;
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d;
        const CRange range(1, 1, 3, 2);
        std::vector<int> before;
        for (Table::CCell* cell : d.Cells().GetCells())
            before.push_back(c.read(*cell));
        d.RunOn(range, c.command);
        for (int round = 0; round < 2; ++round) {
            size_t i = 0;
            for (Table::CCell* cell : d.Cells().GetCells()) {
                const int expected = range.Contains(cell->GetX(), cell->GetY()) ? c.expected : before[i];
                EXPECT_EQ(c.read(*cell), expected) << cell->GetX() << "," << cell->GetY();
                ++i;
            }
            ASSERT_TRUE(d.Stack().Undo());
            i = 0;
            for (Table::CCell* cell : d.Cells().GetCells())
                EXPECT_EQ(c.read(*cell), before[i++]);
            ASSERT_TRUE(d.Stack().Redo());
        }
    }
}

TEST(TableCellStateCommands, ASelectedCellsCommandFollowsTheSelectionOfEachRun)
{
    TableCmdDoc d;
    d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableCellVAlignCmd(Table::CCell::kAlignMiddle)));
    EXPECT_EQ(d.Cells().GetCell(0, 0)->GetVAlignType(), Table::CCell::kAlignMiddle);
    EXPECT_EQ(d.Cells().GetCell(1, 1)->GetVAlignType(), Table::CCell::kAlignTop);
}

TEST(TableCellStateCommands, UndoSendsNoHints)
{
    TableCmdDoc d;
    d.RunOn(CRange(0, 0, 2, 1), Kernel::CPtr<SelectionCmd>(new TableCellVAlignCmd(Table::CCell::kAlignMiddle)));
    const std::vector<int> done = d.log.Take();
    EXPECT_EQ(std::count(done.begin(), done.end(), TableSelectionCmd::kHintBefore), 1);
    EXPECT_EQ(std::count(done.begin(), done.end(), TableSelectionCmd::kHintAfter), 1);
    ASSERT_TRUE(d.Stack().Undo());
    const std::vector<int> undone = d.log.Take();
    EXPECT_EQ(std::count(undone.begin(), undone.end(), TableSelectionCmd::kHintBefore), 0);
    EXPECT_EQ(std::count(undone.begin(), undone.end(), TableSelectionCmd::kHintAfter), 0);
}
