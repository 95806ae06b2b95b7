// Dragging selected text: within its story, with Ctrl as a copy, onto
// itself (nothing), and into another frame, each drop one undo step.
#include "TextEditScene.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

struct DragScene : TextEditScene {
    DragScene()
    {
        other = AddFrame({150, 420}, {550, 560}, L"Other text");
        Tool()->GetTextSelection()->SetRange(0, 5);  // "Hello"
    }
    // A press held on the text, moved and released.
    void Drag(CPoint from, CPoint to, uint32_t flags = 0)
    {
        d.window.time += 5000;
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(flags, from);
        d.view->OnLButtonDown(flags | 1, from);
        d.view->OnMouseMove(flags | 1, to);
        d.view->OnLButtonUp(flags, to);
    }
    std::wstring OtherText() const { return other->GetStory(0)->GetText(); }
    Frame* other = nullptr;
};

} // namespace

TEST(TextDrag, MovingSelectedTextInItsStoryIsOneUndoStepThatGivesTheSelectionBack)
{
    DragScene s;
    const int steps = s.Stack().GetSize();
    s.Drag(s.At(2), s.At(11, 1));
    EXPECT_EQ(s.Text(), L" worldHello\nSecond paragraph here");
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    // The dropped text is selected where it landed.
    EXPECT_EQ(s.Range().from, 6u);
    EXPECT_EQ(s.Range().to, 11u);
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    EXPECT_EQ(s.Range().from, 0u);
    EXPECT_EQ(s.Range().to, 5u);
    s.Stack().Redo();
    EXPECT_EQ(s.Text(), L" worldHello\nSecond paragraph here");
}

TEST(TextDrag, CtrlCopiesAndADropOnTheDraggedTextChangesNothing)
{
    DragScene s;
    const int steps = s.Stack().GetSize();
    // Released on the dragged text: no step, the caret goes where the press was.
    s.Drag(s.At(1, 1), s.At(3, 1));
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
    EXPECT_EQ(s.Stack().GetSize(), steps);
    EXPECT_EQ(s.Caret(), 1u);
    EXPECT_TRUE(s.Tool()->GetTextSelection()->IsEmpty());

    // A copy leaves the dragged text; dropped before it, the copy comes first.
    s.Tool()->GetTextSelection()->SetRange(6, 11);  // "world"
    s.Drag(s.At(8), s.At(0), kControlFlag);
    EXPECT_EQ(s.Text(), L"worldHello world\nSecond paragraph here");
    EXPECT_EQ(s.Range().from, 0u);
    EXPECT_EQ(s.Range().to, 5u);
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
}

TEST(TextDrag, TextDraggedIntoAnotherFrameMovesThereAndThatFrameIsEdited)
{
    DragScene s;
    const int steps = s.Stack().GetSize();
    s.Drag(s.At(2), s.At(0, 0, s.other));
    EXPECT_EQ(s.OtherText(), L"HelloOther text");
    EXPECT_EQ(s.Text(), L" world\nSecond paragraph here");
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    EXPECT_EQ(s.Selected(), s.other);
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_EQ(s.Tool()->GetTextSelection()->GetStory(), s.other->GetStory(0));
    EXPECT_EQ(s.Range().from, 0u);
    EXPECT_EQ(s.Range().to, 5u);
    // Typing replaces the dropped text there.
    s.Type(L"X");
    EXPECT_EQ(s.OtherText(), L"XOther text");
    s.Stack().Undo();
    s.Stack().Undo();
    EXPECT_EQ(s.OtherText(), L"Other text");
    EXPECT_EQ(s.Text(), L"Hello world\nSecond paragraph here");
}
