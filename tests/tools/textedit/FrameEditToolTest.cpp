// The frame edit tool on a page view without a window: clicks, drags and
// keys as the view hands them on, checked against the story and the undo stack.
#include "TextEditScene.h"

#include "platform/classlib/CCmdTarget.h"
#include "text/commands/TextClipboard.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "tools/ToolView.h"
#include "tools/create/FrameTool.h"

#include <gtest/gtest.h>

using vt::test::TextEditScene;
using namespace vt::test;

TEST(FrameEditTool, SelectingAFrameMakesItCurrentWithTheCaretAtTheTextStart)
{
    TextEditScene s;
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_TRUE(s.Tool()->IsTextEditing());
    EXPECT_EQ(s.Tool()->GetTextSelection()->GetStory(), &s.Story());
    EXPECT_EQ(s.Caret(), 0u);
    EXPECT_TRUE(s.Tool()->IsCaretShown());
    // The caret blinks on the view's timer.
    s.d.view->OnTimer(int(TextEditTool::kBlinkTimer));
    EXPECT_FALSE(s.Tool()->IsCaretShown());
    s.d.view->OnTimer(int(TextEditTool::kBlinkTimer));
    EXPECT_TRUE(s.Tool()->IsCaretShown());
}

TEST(FrameEditTool, AClickPutsTheCaretWhereItLands)
{
    TextEditScene s;
    // "Hello world\nSecond paragraph here": the paragraph end is at 11.
    struct Case {
        const char* name;
        size_t offset;
        int dx;
        size_t expected;
    } cases[] = {
        // (The frame's left edge moves the frame: points at a line start lie a little inside.)
        {"inside a word", 3, 0, 3},      {"word start", 6, 0, 6},         {"first character", 0, 4, 0},
        {"second paragraph", 12, 4, 12}, {"later in it", 19, 0, 19},    {"right of a line's end", 10, 60, 11},
        {"left of a character's middle", 8, -2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Click(s.At(c.offset, c.dx));
        EXPECT_EQ(s.Range().from, c.expected);
        EXPECT_EQ(s.Range().to, c.expected);
        EXPECT_EQ(s.Tool(), s.d.view->GetTool());
    }
    // Below the last line, still in the frame: that line at the same x.
    const CPoint last = s.At(s.Story().GetLength());
    s.Click({last.x + 20, last.y + 60});
    EXPECT_EQ(s.Caret(), s.Story().GetLength());
    s.Click({s.At(14).x, last.y + 60});
    EXPECT_EQ(s.Caret(), 14u);
}

TEST(FrameEditTool, TypingInsertsAtTheCaretAsOneUndoStep)
{
    TextEditScene s;
    s.Click(s.At(5));
    s.Type(L", there");
    EXPECT_EQ(s.Text(), L"Hello, there world\nSecond paragraph here");
    EXPECT_EQ(s.Caret(), 12u);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    EXPECT_EQ(s.Caret(), 5u);
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(s.Text(), L"Hello, there world\nSecond paragraph here");
    // Control characters and the delete character that follows the Delete key are not text.
    s.d.view->OnChar(0x7F, 1, 0);
    s.d.view->OnChar(0x01, 1, 0);
    EXPECT_EQ(s.Text(), L"Hello, there world\nSecond paragraph here");
}

TEST(FrameEditTool, KeysDeleteMoveAndSelect)
{
    struct Step {
        uint32_t key;
        uint32_t flags;
    };
    struct Case {
        const char* name;
        size_t caret;
        std::vector<Step> keys;
        std::wstring text;
        size_t from;
        size_t to;
    } cases[] = {
        {"backspace", 6, {{kVkBack, 0}}, L"Helloworld\nSecond paragraph here", 5, 5},
        {"delete", 6, {{kVkDelete, 0}}, L"Hello orld\nSecond paragraph here", 6, 6},
        {"ctrl backspace deletes a word", 11, {{kVkBack, kControlFlag}}, L"Hello \nSecond paragraph here", 6, 6},
        {"enter splits the paragraph", 5, {{kVkReturn, 0}}, L"Hello\n world\nSecond paragraph here", 6, 6},
        {"shift arrows select", 6, {{kVkRight, kShiftFlag}, {kVkRight, kShiftFlag}}, L"Hello world\nSecond paragraph here", 6, 8},
        {"a plain arrow collapses", 6, {{kVkRight, kShiftFlag}, {kVkRight, kShiftFlag}, {kVkLeft, 0}},
         L"Hello world\nSecond paragraph here", 6, 6},
        {"shift home selects to the line start", 8, {{kVkHome, kShiftFlag}}, L"Hello world\nSecond paragraph here", 0, 8},
        {"backspace over a range deletes it", 6, {{kVkEnd, kShiftFlag}, {kVkBack, 0}}, L"Hello \nSecond paragraph here", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditScene s;
        s.Click(s.At(c.caret));
        ASSERT_EQ(s.Caret(), c.caret);
        for (const Step& k : c.keys)
            s.Key(k.key, k.flags);
        EXPECT_EQ(s.Text(), c.text);
        EXPECT_EQ(s.Range().from, c.from);
        EXPECT_EQ(s.Range().to, c.to);
        // Every change undoes back to the start.
        while (s.Stack().GetSize() > 0)
            s.Stack().Undo();
        EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    }
}

TEST(FrameEditTool, DoubleClickSelectsAWordTripleClickAParagraphAndADragExtends)
{
    TextEditScene s;
    const CPoint inWorld = s.At(8);
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    s.d.view->OnMouseMove(0, inWorld);
    s.d.view->OnLButtonDown(1, inWorld);
    s.d.view->OnLButtonUp(0, inWorld);
    s.d.view->OnLButtonDblClk(1, inWorld);
    s.d.view->OnLButtonUp(0, inWorld);
    EXPECT_EQ(s.Range().from, 6u);
    EXPECT_EQ(s.Range().to, 11u);
    s.d.view->OnLButtonDown(1, inWorld);
    s.d.view->OnLButtonUp(0, inWorld);
    EXPECT_EQ(s.Range().from, 0u);
    EXPECT_EQ(s.Range().to, 12u);

    // A press and a drag through the text selects what it passes.
    s.d.window.time += 5000;
    s.d.view->OnMouseMove(0, s.At(1));
    s.d.view->OnLButtonDown(1, s.At(1));
    s.d.view->OnMouseMove(1, s.At(4));
    s.d.view->OnMouseMove(1, s.At(15));
    s.d.view->OnLButtonUp(0, s.At(15));
    EXPECT_EQ(s.Range().from, 1u);
    EXPECT_EQ(s.Range().to, 15u);
    EXPECT_EQ(s.Selected(), s.frame);
}

TEST(FrameEditTool, EscapeDropsTheRangeThenTheFrameIsSelectedAsAnObject)
{
    TextEditScene s;
    s.Click(s.At(2));
    s.Key(kVkRight, kShiftFlag);
    ASSERT_EQ(s.Range().to, 3u);
    s.Key(kVkEsc);
    EXPECT_TRUE(s.Tool()->GetTextSelection()->IsEmpty());
    EXPECT_FALSE(s.Tool()->IsObjectMode());
    s.Key(kVkEsc);
    EXPECT_TRUE(s.Tool()->IsObjectMode());
    // Keys are the selection tool's now: characters type nothing.
    s.Type(L"x");
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    // A click in the text edits it again.
    s.Click(s.At(4));
    EXPECT_FALSE(s.Tool()->IsObjectMode());
    EXPECT_EQ(s.Caret(), 4u);
}

TEST(FrameEditTool, DeleteInAFrameWithoutTextDeletesTheFrame)
{
    TextEditScene s(L"");
    ASSERT_NE(s.Tool(), nullptr);
    s.Key(kVkDelete);
    EXPECT_EQ(s.spread->GetTopLayer()->GetFirstChild(), nullptr);
    EXPECT_NE(dynamic_cast<FrameEditTool*>(s.d.view->GetTool()), s.d.view->GetTool());
    ASSERT_EQ(s.Stack().GetSize(), 1);
    s.Stack().Undo();
    EXPECT_EQ(s.spread->GetTopLayer()->GetFirstChild(), s.frame);
}

TEST(FrameEditTool, TheToolFollowsTheCaretIntoTheNextFrameOfTheChain)
{
    TextEditScene s(L"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
                    L"seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three twenty-four twenty-five");
    Frame* next = s.AddFrame({150, 420}, {550, 580}, L"");
    // A short first frame: the text flows on into the second.
    s.frame->InitialiseInRect(CRect(s.OnSpread({150, 150}), s.OnSpread({260, 175})));
    ASSERT_TRUE(s.frame->LinkTo(next));
    s.Root()->FullUpdate();
    ASSERT_TRUE(s.frame->GetTextLayout(0)->GetColumnCount() >= 2);
    s.Click(s.At(0));
    ASSERT_EQ(s.Selected(), s.frame);
    s.Key(kVkEnd, kControlFlag);
    EXPECT_EQ(s.Caret(), s.Story().GetLength());
    EXPECT_EQ(s.Selected(), next);
    EXPECT_EQ(s.d.view->GetTool(), s.Tool());
    s.Type(L"!");
    EXPECT_EQ(s.Text().back(), L'!');
    EXPECT_EQ(s.Selected(), next);
}

TEST(FrameEditTool, TextCommandsReachTheHelperOnlyWhileTextIsEdited)
{
    TextClipboard::Reset();
    TextEditScene s;
    s.Click(s.At(3));
    ASSERT_TRUE(s.d.view->OnCmdMsg(TextCmdHelper::kCmdSelectAll, CN_COMMAND, nullptr));
    EXPECT_EQ(s.Range().from, 0u);
    EXPECT_EQ(s.Range().to, s.Story().GetLength());
    ASSERT_TRUE(s.d.view->OnCmdMsg(TextCmdHelper::kCmdCut, CN_COMMAND, nullptr));
    EXPECT_EQ(s.Text(), L"");
    EXPECT_EQ(s.Stack().GetUndo(0), L"Cut");
    ASSERT_TRUE(s.d.view->OnCmdMsg(TextCmdHelper::kCmdPaste, CN_COMMAND, nullptr));
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    // In object mode copying is the objects' business: no text reaches the clipboard.
    TextClipboard::Reset();
    s.Key(kVkEsc);
    ASSERT_TRUE(s.Tool()->IsObjectMode());
    s.d.view->OnCmdMsg(TextCmdHelper::kCmdCopy, CN_COMMAND, nullptr);
    EXPECT_FALSE(TextClipboard::Paste().has_value());
}

TEST(FrameEditTool, AFrameJustDrawnWithTheFrameToolTakesWhatIsTypedNext)
{
    TextEditScene s;
    s.d.view->ClearSelection(false);
    s.d.Use<FrameTool>();
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    s.d.view->OnMouseMove(0, {200, 450});
    s.d.view->OnLButtonDown(1, {200, 450});
    s.d.view->OnLButtonUp(0, {200, 450});
    auto* drawn = s.Selected();
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn, s.frame);
    ASSERT_EQ(s.Tool(), s.d.view->GetTool()) << "the frame edit tool takes over";
    s.Type(L"New");
    EXPECT_EQ(drawn->GetStory(0)->GetText(), L"New");
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    s.Stack().Undo();
    EXPECT_EQ(drawn->GetStory(0)->GetText(), L"");
}

TEST(FrameEditTool, ColumnGuideDragsKeepTheirLimits)
{
    // Two columns of 100 with a gutter of 20 in a frame 220 by 100.
    const std::vector<CRect> start = {CRect(0, 0, 100, 100), CRect(120, 0, 220, 100)};
    const CSize size(220, 100);
    struct Case {
        const char* name;
        int mode;
        int column;
        double dx, dy;
        std::vector<CRect> expected;
    } cases[] = {
        {"gutter right", FrameEditTool::kColumnRight, 0, 30, 0, {CRect(0, 0, 130, 100), CRect(150, 0, 220, 100)}},
        {"gutter far left stops at no width", FrameEditTool::kColumnLeft, 1, -500, 0,
         {CRect(0, 0, 0, 100), CRect(20, 0, 220, 100)}},
        {"gutter far right stops at no width", FrameEditTool::kColumnRight, 0, 500, 0,
         {CRect(0, 0, 200, 100), CRect(220, 0, 220, 100)}},
        {"leftmost side stays in the frame", FrameEditTool::kColumnLeft, 0, -40, 0,
         {CRect(0, 0, 100, 100), CRect(120, 0, 220, 100)}},
        {"rightmost side stays in the frame", FrameEditTool::kColumnRight, 1, 40, 0,
         {CRect(0, 0, 100, 100), CRect(120, 0, 220, 100)}},
        {"top above the frame is 0", FrameEditTool::kColumnTop, 0, 0, -30, {CRect(0, 0, 100, 100), CRect(120, 0, 220, 100)}},
        {"top down", FrameEditTool::kColumnTop, 1, 0, 30, {CRect(0, 0, 100, 100), CRect(120, 30, 220, 100)}},
        {"bottom below the frame is its height", FrameEditTool::kColumnBottom, 0, 0, 50,
         {CRect(0, 0, 100, 100), CRect(120, 0, 220, 100)}},
        {"bottom never above the top", FrameEditTool::kColumnBottom, 0, 0, -500,
         {CRect(0, 0, 100, 0), CRect(120, 0, 220, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameEditTool::DraggedColumns(start, c.mode, c.column, c.dx, c.dy, size, false), c.expected);
    }
    // Right to left, the gutter left of column 0 is between it and column 1.
    const std::vector<CRect> rtl = {CRect(120, 0, 220, 100), CRect(0, 0, 100, 100)};
    EXPECT_EQ(FrameEditTool::DraggedColumns(rtl, FrameEditTool::kColumnLeft, 0, -10, 0, size, true),
              (std::vector<CRect>{CRect(110, 0, 220, 100), CRect(0, 0, 90, 100)}));
}

TEST(FrameEditTool, ACtrlDragOfAGutterMovesBothColumnsInOneUndoStep)
{
    TextEditScene s;
    s.frame->SetColumnCount(2);
    s.Root()->FullUpdate();
    const std::vector<CRect> before = s.frame->GetColumnRects();
    ASSERT_EQ(before.size(), 2u);
    // The right edge of the first column, half-way down, in client pixels.
    const O2DLtGeneral toView = [&] {
        O2DLtGeneral t = s.frame->GetTotalTransform();
        t.Combine(s.d.view->GetTileEngine()->GetSpreadToViewTransform(s.spread));
        return t;
    }();
    const CPoint edge = s.d.view->PaperToClient(toView.Applied(CPoint(before[0].right, before[0].CenterPoint().y)));
    s.d.view->OnMouseMove(kControlFlag, edge);
    EXPECT_EQ(s.Tool()->GetDragMode(), FrameEditTool::kColumnRight);
    s.d.view->OnMouseMove(0, {edge.x, edge.y + 1});
    EXPECT_NE(s.Tool()->GetDragMode(), FrameEditTool::kColumnRight) << "without Ctrl the text takes the point";
    const int steps = s.Stack().GetSize();
    s.d.view->OnMouseMove(kControlFlag, edge);
    s.d.view->OnLButtonDown(kControlFlag | 1, edge);
    s.d.view->OnMouseMove(kControlFlag | 1, {edge.x + 10, edge.y});
    s.d.view->OnMouseMove(kControlFlag | 1, {edge.x + 30, edge.y});
    s.d.view->OnLButtonUp(kControlFlag, {edge.x + 30, edge.y});
    const std::vector<CRect> after = s.frame->GetColumnRects();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_GT(after[0].right, before[0].right);
    EXPECT_EQ(after[0].right - before[0].right, after[1].left - before[1].left) << "the gutter keeps its width";
    EXPECT_EQ(after[0].left, before[0].left);
    ASSERT_EQ(s.Stack().GetSize(), steps + 1);
    s.Stack().Undo();
    EXPECT_EQ(s.frame->GetColumnRects(), before);
}

TEST(FrameEditTool, TypedWordsAreAutoCorrectedInAStepOfTheirOwn)
{
    TextEditScene s(L"");
    // The word is replaced and, starting the text, capitalised.
    s.Type(L"teh ");
    EXPECT_EQ(s.Text(), L"The ");
    EXPECT_EQ(s.Caret(), 4u);
    s.Type(L"end");
    EXPECT_EQ(s.Text(), L"The end");
    ASSERT_EQ(s.Stack().GetSize(), 3) << "the typing, the correction, the typing after it";
    s.Stack().Undo();
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"teh ");
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"");
    s.Stack().Redo();
    s.Stack().Redo();
    EXPECT_EQ(s.Text(), L"The ");
}

TEST(FrameEditTool, TheClickThatSelectsAFramePutsTheCaretWhereItLands)
{
    TextEditScene s;
    const CPoint at = s.At(8);
    s.d.view->ClearSelection(false);
    s.d.Use<SelectTool>();
    ASSERT_EQ(s.Tool(), nullptr);
    s.d.window.cursorPos = at;
    s.Click(at);
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_EQ(s.Selected(), s.frame);
    EXPECT_EQ(s.Caret(), 8u);
    // Made current without a click where the pointer is, a release elsewhere places nothing.
    s.d.window.cursorPos = {0, 0};
    s.d.view->ClearSelection(false);
    s.d.view->SelectObject(s.frame, true);
    ASSERT_NE(s.Tool(), nullptr);
    s.d.view->OnLButtonUp(0, s.At(3));
    EXPECT_EQ(s.Caret(), 8u);
}

TEST(FrameEditTool, LeavingTheToolDuringAPreviewLeavesNothingOpen)
{
    TextEditScene s;
    s.Click(s.At(0, 4));
    s.Key(kVkEnd, kShiftFlag);
    Story::CGlyphAttsDelta big;
    ASSERT_TRUE(big.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(4800))));
    s.Tool()->GetCmdHelper()->PreviewGlyphDelta(big);
    ASSERT_NE(s.Story().GetGlyphAtts(2)->Get(Story::GlyphAttNo::kSize), nullptr);
    s.d.view->ClearSelection(false);
    EXPECT_EQ(s.Tool(), nullptr);
    EXPECT_EQ(s.Stack().GetOpenDepth(), 0);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_EQ(s.Story().GetGlyphAtts(2)->Get(Story::GlyphAttNo::kSize), nullptr);
}

TEST(FrameEditTool, TheViewScrollsToTheCaretWhenAKeyMovesIt)
{
    TextEditScene s;
    s.Click(s.At(3));
    // The view scrolled far away: the next key brings the caret back into it.
    const O2DDblPoint home = ToolView::GetScrollPosition(s.d.view.get());
    ToolView::ScrollTo(s.d.view.get(), {home.x + 2000000, home.y + 2000000});
    std::array<O2DDblPoint, 2> ends;
    ASSERT_TRUE(s.Tool()->GetCaretEnds(3, ends));
    ASSERT_FALSE(s.d.view->GetVisibleRect().PtInRect(CPoint(int(ends[0].x), int(ends[0].y))));
    s.Key(kVkRight);
    ASSERT_TRUE(s.Tool()->GetCaretEnds(4, ends));
    const CRect visible = s.d.view->GetVisibleRect();
    EXPECT_TRUE(visible.PtInRect(CPoint(int(ends[0].x), int(ends[0].y))));
    EXPECT_TRUE(visible.PtInRect(CPoint(int(ends[1].x), int(ends[1].y))));
}

namespace {

// A field that shows a fixed text.
class NameField : public Story::CGlyphField {
public:
    std::wstring Expand() const override { return L"Kit"; }
};

} // namespace

TEST(FrameEditTool, OverAFieldTheStatusLineTellsWhatItShows)
{
    TextEditScene s(L"Dear , hello");
    ASSERT_TRUE(s.Story().InsertPlaceHolder(5, new NameField));
    s.Root()->FullUpdate();
    s.d.view->OnMouseMove(0, s.At(5, 2));
    EXPECT_EQ(s.Tool()->GetDragMode(), TextEditTool::kOverField);
    std::wstring status;
    ASSERT_TRUE(s.Tool()->GetStatusText(status));
    EXPECT_EQ(status, L"|Text Field:| Kit");
    s.d.view->OnMouseMove(0, s.At(9));
    EXPECT_EQ(s.Tool()->GetDragMode(), TextEditTool::kOverText);
    // A click on the field selects it whole.
    s.Click(s.At(5, 2));
    EXPECT_EQ(s.Range().from, 5u);
    EXPECT_EQ(s.Range().to, 6u);
}

TEST(FrameEditTool, TheTopRulerShowsTheIndentsAndTabsOfTheCaretsParagraph)
{
    TextEditScene s;
    s.Click(s.At(3));
    ASSERT_TRUE(s.d.view->GetRulerMarks().text);
    const RulerMarks::Text plain = *s.d.view->GetRulerMarks().text;
    EXPECT_TRUE(plain.tabs.empty());
    EXPECT_EQ(plain.firstLine, plain.left);
    EXPECT_GT(plain.right, plain.left);
    // The first paragraph gets indents and two tab stops.
    Story::CParaAttsDelta change;
    change.Add(Story::ParaAttNo::kLeftIndent, CVariant(int32_t(7200)));
    change.Add(Story::ParaAttNo::kFirstIndent, CVariant(int32_t(3600)));
    change.Add(Story::ParaAttNo::kRightIndent, CVariant(int32_t(1800)));
    change.Add(Story::ParaAttNo::kTabs, CVariant(std::wstring(L"14400:L;28800:R")));
    s.Story().ApplyDelta(0, 5, change);
    s.Root()->FullUpdate();
    s.Click(s.At(2));
    ASSERT_TRUE(s.d.view->GetRulerMarks().text);
    const RulerMarks::Text marks = *s.d.view->GetRulerMarks().text;
    EXPECT_EQ(marks.left - plain.left, 7200);
    EXPECT_EQ(marks.firstLine - marks.left, 3600);
    EXPECT_EQ(plain.right - marks.right, 1800);
    EXPECT_EQ(marks.tabs, (std::vector<RulerMarks::Tab>{{plain.left + 14400, 'L'}, {plain.left + 28800, 'R'}}));
    // The second paragraph has none of it.
    s.Click(s.At(19));
    EXPECT_EQ(*s.d.view->GetRulerMarks().text, plain);
    // Leaving the text takes the marks away.
    s.d.view->ClearSelection(false);
    EXPECT_FALSE(s.d.view->GetRulerMarks().text);
}

TEST(FrameEditTool, AClickOnAPlacedNoteEditsTheNotesTextAndTheEditUndoes)
{
    TextEditScene s;
    Kernel::CPtr<Story::CStory> body = GetTextStoryFactory()->NewStory();
    s.Root()->Append(body.get());
    body->SetText(L"A footnote");
    ASSERT_TRUE(s.Story().InsertPlaceHolder(5, new Story::CGlyphNote(Story::CNoteAtts::kFootnote, body.get())));
    s.Root()->FullUpdate();
    const std::wstring text = s.Text();
    const Story::CNotePlacer* notes = s.frame->GetColumn(0)->GetNotePlacer();
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->GetNotes().size(), 1u);
    // The client point on the note's line, before "footnote".
    const auto noteAt = [&](size_t offset) {
        const Story::CLine& line = s.frame->GetColumn(0)->GetNotePlacer()->GetNotes().front().lines.front();
        const CPoint local(int(line.CaretX(offset)), int((line.top + line.bottom) / 2));
        const CPoint paper =
            s.d.view->GetTileEngine()->GetSpreadToViewTransform(s.spread).Applied(s.frame->GetTotalTransform().Applied(local));
        return s.d.view->PaperToClient(paper);
    };
    const CPoint click = noteAt(2);
    s.Click(click);
    ASSERT_EQ(s.Tool()->GetTextSelection()->GetStory(), body.get()) << "the caret went into the note";
    EXPECT_EQ(s.Caret(), 2u);
    std::array<O2DDblPoint, 2> ends;
    ASSERT_TRUE(s.Tool()->GetCaretEnds(s.Caret(), ends)) << "the caret shows on the note's line";
    EXPECT_NEAR(s.d.view->PaperToClient(CPoint(int(ends[0].x), int(ends[0].y))).x, click.x, 2);

    s.Type(L"long ");
    EXPECT_EQ(body->GetText(), L"A long footnote");
    EXPECT_EQ(s.Text(), text) << "the body text is untouched";
    EXPECT_EQ(s.Caret(), 7u);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(body->GetText(), L"A footnote");
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(body->GetText(), L"A long footnote");

    // A click back in the body text takes the caret there, and the note keeps no edit layout.
    s.Click(s.At(3));
    EXPECT_EQ(s.Tool()->GetTextSelection()->GetStory(), &s.Story());
    EXPECT_EQ(s.Caret(), 3u);
    EXPECT_EQ(body->GetLayoutCount(), 0u);

    // The note taken out of the text while its text is edited: the caret goes back to the frame's text.
    s.Click(noteAt(1));
    ASSERT_EQ(s.Tool()->GetTextSelection()->GetStory(), body.get());
    ASSERT_TRUE(s.Story().DeleteText(5, 6));
    s.Root()->FullUpdate();
    s.Tool()->OnTextSelectionChanged();
    EXPECT_EQ(s.Tool()->GetTextSelection()->GetStory(), &s.Story());
    EXPECT_EQ(body->GetLayoutCount(), 0u);
}
