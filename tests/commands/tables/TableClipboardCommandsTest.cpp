// Copying cells as tab-separated text and pasting it back: growing the
// table when asked, undo putting back cells and size, the pasted block
// selected.
#include "TableCmdDoc.h"

#include "commands/tables/TableCopyCmd.h"
#include "commands/tables/TablePasteCmd.h"
#include "text/commands/TextClipboard.h"

using namespace vt::test;
using Table::CRange;

TEST(TableClipboardCommands, CopyPutsTheCellsAsTabbedTextAndUndoChangesNothing)
{
    TextClipboard::Reset();
    TableCmdDoc d;
    d.Cells().GetCell(1, 1)->SetText(L"two\tparts");
    d.table->Recompose();
    const TableState before(d);
    d.RunOn(CRange(0, 0, 2, 2), Kernel::CPtr<SelectionCmd>(new TableCopyCmd));
    const std::optional<Story::CStory::Fragment> copied = TextClipboard::Paste();
    ASSERT_TRUE(copied.has_value());
    const std::wstring end(1, Story::CStory::kParagraphEnd);
    EXPECT_EQ(copied->text, L"c0r0\tc1r0" + end + L"c0r1\ttwo parts" + end);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Copy Table Cells");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(TableState(d) == before);
}

TEST(TableClipboardCommands, PastingBeyondTheTableGrowsItWhenTheAnswerIsYes)
{
    struct Case {
        const char* name;
        bool yes;
        int columns;
        std::vector<std::wstring> lastRow;
    };
    const Case cases[] = {
        {"yes", true, 6, {L"c0r1", L"c1r1", L"c2r1", L"d", L"e", L"f"}},
        {"no", false, 5, {L"c0r1", L"c1r1", L"c2r1", L"d", L"e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d(5, 2);
        int asked = 0;
        auto command = Kernel::CPtr<SelectionCmd>(new TablePasteCmd(true, std::wstring(L"a\tb\tc\nd\te\tf\n"), [&] {
            ++asked;
            return c.yes;
        }));
        TableState after(d);
        ExpectUndoRedoAlternate(d, CRange(3, 0, 4, 1), command, &after);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(after.widths.size(), static_cast<size_t>(c.columns));
        std::vector<std::wstring> lastRow(after.texts.end() - c.columns, after.texts.end());
        EXPECT_EQ(lastRow, c.lastRow);
    }
}

TEST(TableClipboardCommands, APasteThatFitsAsksNothingAndSelectsThePastedBlock)
{
    TableCmdDoc d;
    bool asked = false;
    d.RunOn(CRange(1, 1, 2, 2), Kernel::CPtr<SelectionCmd>(new TablePasteCmd(false, std::wstring(L"x\ty\n"), [&] {
        asked = true;
        return true;
    })));
    // The block covers exactly the selected cells: no new selection.
    d.RunOn(CRange(0, 2, 2, 3), Kernel::CPtr<SelectionCmd>(new TablePasteCmd(false, std::wstring(L"p\tq\n"))));
    EXPECT_FALSE(asked);
    EXPECT_EQ(d.Cells().GetLimX(), 3);
    EXPECT_EQ(d.Cells().GetCell(2, 1)->GetText(), L"y");
    EXPECT_EQ(d.Cells().GetCell(1, 2)->GetText(), L"q");
    EXPECT_EQ(d.selected.ranges, (std::vector<CRange>{CRange(1, 1, 3, 2)}));
}

TEST(TableClipboardCommands, AnEmptyClipboardChangesNothing)
{
    TextClipboard::Reset();
    TableCmdDoc d;
    const TableState before(d);
    d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new TablePasteCmd(true)));
    EXPECT_TRUE(TableState(d) == before);
    EXPECT_EQ(d.log.Count(TableSelectionCmd::kHintBefore), 0);
}

TEST(TableClipboardCommands, CopiedCellsPasteBackFromTheClipboard)
{
    TextClipboard::Reset();
    TableCmdDoc d;
    d.RunOn(CRange(0, 0, 2, 1), Kernel::CPtr<SelectionCmd>(new TableCopyCmd));
    d.RunOn(CRange(1, 2, 2, 3), Kernel::CPtr<SelectionCmd>(new TablePasteCmd(true)));
    EXPECT_EQ(d.Cells().GetCell(1, 2)->GetText(), L"c0r0");
    EXPECT_EQ(d.Cells().GetCell(2, 2)->GetText(), L"c1r0");
}
