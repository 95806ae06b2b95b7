// The table editing tool's Clear, Copy, Cut and Paste: whole cells in cell
// mode, text inside one cell otherwise.
#include "TableCmdDoc.h"

#include "commands/tables/TableCmdHelper.h"
#include "commands/tables/TableCmdHelperOwner.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CSelection.h"
#include "text/commands/TextClipboard.h"

using namespace vt::test;
using Table::CRange;

namespace {

class ToolOwner : public TableCmdHelperOwner {
public:
    explicit ToolOwner(TableCmdDoc& d) : m_doc(d), m_selection(d.Cells(CRange(1, 1, 2, 2))) {}

    Story::CSelection* GetTextSelection(bool) override { return text.get(); }
    KendrelDoc* GetDocument() const override { return &m_doc.doc; }
    bool IsMultiObjectSelection() const override { return multiple; }
    void DeleteSelectedObjects() override { ++deletions; }
    void SetCaret(Story::CLayout*, size_t) override {}
    Selection* GetTableSelection() override { return &m_selection; }
    bool IsShiftDown() const override { return shift; }
    void BeginTableCommand() override { ++begun; }
    void EndTableCommand() override { ++ended; }

    // Cells selected, the caret (or the characters from..to) in the first.
    void Select(const CRange& range, size_t from = 0, size_t to = 0)
    {
        m_selection = m_doc.Cells(range);
        text.reset(new Story::CSelection(m_doc.Cells().GetCell(range.x0, range.y0)->GetStory()));
        text->SetRange(from, to);
    }

    Kernel::CPtr<Story::CSelection> text;
    bool multiple = false;
    bool shift = false;
    int deletions = 0;
    int begun = 0;
    int ended = 0;

private:
    TableCmdDoc& m_doc;
    Selection m_selection;
};

bool Send(TableCmdHelper& helper, uint32_t id)
{
    return helper.OnCmdMsg(id, CN_COMMAND, nullptr);
}

std::wstring Clipboard()
{
    const auto piece = TextClipboard::Paste();
    return piece ? piece->text : std::wstring();
}

} // namespace

TEST(TableCmdHelper, ACaretOrSeveralCellsMeanCellMode)
{
    TableCmdDoc d;
    ToolOwner owner(d);
    TableCmdHelper helper(owner);
    const std::tuple<CRange, size_t, size_t, bool> cases[] = {
        {CRange(1, 1, 2, 2), 2, 2, true},   // a caret
        {CRange(1, 1, 2, 2), 0, 2, false},  // characters of one cell
        {CRange(0, 0, 2, 1), 0, 2, true},   // characters, but two cells
    };
    for (const auto& [range, from, to, cellMode] : cases) {
        owner.Select(range, from, to);
        EXPECT_EQ(helper.IsCellMode(), cellMode) << from << "-" << to;
    }
}

TEST(TableCmdHelper, ClearEmptiesTheCellsInCellModeAndShiftKeepsTheirFormat)
{
    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        TableCmdDoc d;
        d.Cells().SetFill(d.Cells().GetRange(), &red, nullptr);
        ToolOwner owner(d);
        TableCmdHelper helper(owner);
        owner.shift = shift;
        owner.Select(CRange(0, 0, 2, 1), 1, 1);
        ASSERT_TRUE(Send(helper, TextCmdHelper::kCmdClear));
        EXPECT_FALSE(d.Cells().GetCell(0, 0)->HasText());
        EXPECT_FALSE(d.Cells().GetCell(1, 0)->HasText());
        EXPECT_EQ(d.Cells().GetCell(1, 0)->GetBrushFill() != nullptr, shift);
        EXPECT_EQ(owner.begun, 1);
        EXPECT_EQ(owner.ended, 1);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.Cells().GetCell(1, 0)->GetText(), L"c1r0");
    }
}

TEST(TableCmdHelper, CopyTakesTextInsideOneCellAndCellsOtherwise)
{
    TableCmdDoc d;
    ToolOwner owner(d);
    TableCmdHelper helper(owner);
    TextClipboard::Reset();
    owner.Select(CRange(1, 0, 2, 1), 1, 3);
    ASSERT_TRUE(Send(helper, TextCmdHelper::kCmdCopy));
    EXPECT_EQ(Clipboard(), L"1r");
    owner.Select(CRange(0, 0, 2, 1), 1, 3);
    ASSERT_TRUE(Send(helper, TextCmdHelper::kCmdCopy));
    EXPECT_EQ(Clipboard(), L"c0r0\tc1r0" + std::wstring(1, Story::CStory::kParagraphEnd));
    // A group or several objects: the command goes on to other targets.
    owner.multiple = true;
    EXPECT_FALSE(Send(helper, TextCmdHelper::kCmdCopy));
}

TEST(TableCmdHelper, CutIsOneStepOfCopyAndClear)
{
    TableCmdDoc d;
    ToolOwner owner(d);
    TableCmdHelper helper(owner);
    TextClipboard::Reset();
    owner.Select(CRange(0, 1, 1, 3));
    ASSERT_TRUE(Send(helper, TextCmdHelper::kCmdCut));
    const std::wstring end(1, Story::CStory::kParagraphEnd);
    EXPECT_EQ(Clipboard(), L"c0r1" + end + L"c0r2" + end);
    EXPECT_FALSE(d.Cells().GetCell(0, 1)->HasText());
    EXPECT_EQ(d.Stack().GetUndo(0), L"Cut Table Cells");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.Cells().GetCell(0, 2)->GetText(), L"c0r2");
    EXPECT_FALSE(d.Stack().CanUndo(0));
}

TEST(TableCmdHelper, PasteFillsCellsFromTheClipboardAndIsOfferedOnlyWithText)
{
    TableCmdDoc d;
    ToolOwner owner(d);
    TableCmdHelper helper(owner);
    TextClipboard::Reset();
    owner.Select(CRange(1, 1, 2, 2));
    CCmdUI empty(TextCmdHelper::kCmdPaste);
    helper.OnCmdMsg(TextCmdHelper::kCmdPaste, CN_UPDATE_COMMAND_UI, &empty);
    EXPECT_FALSE(empty.m_enabled.value_or(false));

    Story::CStory::Fragment piece;
    piece.text = L"p\tq";
    TextClipboard::Copy(piece);
    CCmdUI offered(TextCmdHelper::kCmdPaste);
    helper.OnCmdMsg(TextCmdHelper::kCmdPaste, CN_UPDATE_COMMAND_UI, &offered);
    EXPECT_TRUE(offered.m_enabled.value_or(false));
    ASSERT_TRUE(Send(helper, TextCmdHelper::kCmdPaste));
    EXPECT_EQ(d.Cells().GetCell(1, 1)->GetText(), L"p");
    EXPECT_EQ(d.Cells().GetCell(2, 1)->GetText(), L"q");
}
