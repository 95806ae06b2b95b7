// Clearing, filling and writing an edited cell into a range: the change,
// and undo and redo alternating exactly.
#include "TableCmdDoc.h"

#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TableFillCmd.h"
#include "commands/tables/TableSetCellCmd.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

using namespace vt::test;
using Table::CRange;

TEST(TableContentCommands, ContentChangesUndoAndRedo)
{
    struct Case {
        const char* name;
        CRange selected;
        Kernel::CPtr<SelectionCmd> command;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {"clear the selected cells", CRange(1, 0, 3, 2), Kernel::CPtr<SelectionCmd>(new TableClearCmd(false)),
         {L"c0r0", L"", L"", L"c0r1", L"", L"", L"c0r2", L"c1r2", L"c2r2"}},
        {"clear a given range", CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableClearCmd(true, CRange(0, 2, 3, 3))),
         {L"c0r0", L"c1r0", L"c2r0", L"c0r1", L"c1r1", L"c2r1", L"", L"", L""}},
        {"fill down", CRange(0, 0, 2, 3), Kernel::CPtr<SelectionCmd>(new TableFillCmd(true)),
         {L"c0r0", L"c1r0", L"c2r0", L"c0r0", L"c1r0", L"c2r1", L"c0r0", L"c1r0", L"c2r2"}},
        {"fill right", CRange(0, 1, 3, 2), Kernel::CPtr<SelectionCmd>(new TableFillCmd(false)),
         {L"c0r0", L"c1r0", L"c2r0", L"c0r1", L"c0r1", L"c0r1", L"c0r2", L"c1r2", L"c2r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d;
        TableState after(d);
        ExpectUndoRedoAlternate(d, c.selected, c.command, &after);
        EXPECT_EQ(after.texts, c.texts);
    }
}

TEST(TableContentCommands, ClearingTextKeepsTheFormatClearingAllDoesNot)
{
    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        TableCmdDoc d;
        d.Cells().SetFill(d.Cells().GetRange(), &red, nullptr);
        d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableClearCmd(all)));
        EXPECT_FALSE(d.Cells().GetCell(0, 0)->HasText());
        EXPECT_EQ(d.Cells().GetCell(0, 0)->GetBrushFill() != nullptr, !all);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_NE(d.Cells().GetCell(0, 0)->GetBrushFill(), nullptr);
        EXPECT_EQ(d.Cells().GetCell(0, 0)->GetText(), L"c0r0");
    }
}

TEST(TableContentCommands, AClearedRangeStaysFixedWhenTheSelectionChanges)
{
    TableCmdDoc d;
    d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TableClearCmd(false)));
    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_FALSE(d.Cells().GetCell(0, 0)->HasText());
    EXPECT_TRUE(d.Cells().GetCell(1, 1)->HasText());
}

TEST(TableContentCommands, CanFillNeedsRowsOrColumnsPastTheFirstMergedCell)
{
    TableCmdDoc d;
    d.Cells().SetRangeBreaks(CRange(0, 0, 1, 2), true);
    EXPECT_TRUE(TableFillCmd::CanFill(d.Cells(), CRange(0, 0, 1, 3), true));
    EXPECT_FALSE(TableFillCmd::CanFill(d.Cells(), CRange(0, 0, 1, 2), true));
    EXPECT_FALSE(TableFillCmd::CanFill(d.Cells(), CRange(0, 0, 1, 3), false));
    EXPECT_TRUE(TableFillCmd::CanFill(d.Cells(), CRange(0, 0, 2, 1), false));
}

TEST(TableContentCommands, AnEditedCellIsWrittenIntoEveryCellOfTheRange)
{
    TableCmdDoc d;
    Kernel::CPtr<Table::CCell> edited = d.Cells().GetCell(2, 2)->Clone();
    edited->SetText(L"typed");
    edited->SetVAlignType(Table::CCell::kAlignBottom);
    auto command = Kernel::CPtr<TableSetCellCmd>(new TableSetCellCmd(edited));
    TableState after(d);
    ExpectUndoRedoAlternate(d, CRange(0, 1, 3, 3), command, &after);
    EXPECT_EQ(after.texts, (std::vector<std::wstring>{L"c0r0", L"c1r0", L"c2r0", L"typed", L"typed", L"typed", L"typed",
                                                      L"typed", L"typed"}));
    EXPECT_EQ(d.Cells().GetCell(1, 1)->GetVAlignType(), Table::CCell::kAlignBottom);
    EXPECT_EQ(command->GetDescription(0), L"Edit Cell A2");
}

TEST(TableContentCommands, ASilentEditSendsNoHints)
{
    TableCmdDoc d;
    Kernel::CPtr<Table::CCell> edited = d.Cells().GetCell(0, 0)->Clone();
    edited->SetText(L"quiet");
    auto command = Kernel::CPtr<TableSetCellCmd>(new TableSetCellCmd(edited));
    command->SetSilent(true);
    d.RunOn(CRange(1, 1, 2, 2), command);
    EXPECT_EQ(d.Cells().GetCell(1, 1)->GetText(), L"quiet");
    EXPECT_EQ(d.log.Count(TableSelectionCmd::kHintBefore) + d.log.Count(TableSelectionCmd::kHintAfter), 0);
}

TEST(TableContentCommands, ColumnTagsRunPastZ)
{
    const std::pair<int, const wchar_t*> cases[] = {{0, L"A"}, {25, L"Z"}, {26, L"AA"}, {27, L"AB"}, {701, L"ZZ"}, {702, L"AAA"}};
    for (const auto& [column, tag] : cases)
        EXPECT_EQ(TableSetCellCmd::ColumnTag(column), tag) << column;
}
