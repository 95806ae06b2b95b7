// The shaped text frame's edit tool: its text is typed into as in any
// frame, its outline's handles change the shape live with the text laid
// out again, one step per drag, Escape, the lock and the object bar.
#include "../textedit/TextEditScene.h"

#include "objects/text/ShapedFrame.h"
#include "platform/classlib/CCmdTarget.h"
#include "platform/geometry/O2DQuickShape.h"
#include "tools/shapes/QSTextTool.h"
#include "tools/shapes/QShapeEditTool.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

struct ShapedScene : TextEditScene {
    ShapedScene()
    {
        AfxClassInit(QSTextTool::GetThisClass());
        shaped = new ShapedFrame();
        shaped->InitialiseInRect(CRect(OnSpread({150, 450}), OnSpread({550, 700})));
        shaped->SetShape(33); // a button: corner (top, lockable) and bevel (right)
        spread->GetTopLayer()->AppendChild(shaped);
        shaped->GetOrCreateLayout();
        shaped->SetText(L"Shaped words here");
        Root()->FullUpdate();
        d.view->SelectObject(shaped, true);
    }
    QSTextTool* Shaped() const { return dynamic_cast<QSTextTool*>(d.view->GetTool()); }
    std::wstring ShapedText() const { return shaped->GetStory(0)->GetText(); }
    CPoint ClientOfHandle(int i) const
    {
        const CSize size = shaped->GetObjectSize();
        const int32_t offset = d.view->ClientToPaper(CSize(QuickShapeHandles::kTrackOffset, 0)).cx;
        const CPoint local = QuickShapeHandles::HandleCentre(shaped->GetParam(i), CRect(0, 0, size.cx, size.cy), offset);
        return d.view->PaperToClient(
            d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(shaped->GetTotalTransform().Applied(local)));
    }
    ShapedFrame* shaped = nullptr;
};

} // namespace

TEST(QSTextTool, TheShapedFramesTextIsEditedInPlace)
{
    ShapedScene s;
    QSTextTool* tool = s.Shaped();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsTextEditing());
    ASSERT_EQ(tool->GetTextSelection()->GetStory(), s.shaped->GetStory(0));
    s.Click(s.At(7, 0, s.shaped));
    EXPECT_EQ(s.Caret(), 7u);
    s.Type(L"new ");
    EXPECT_EQ(s.ShapedText(), L"Shaped new words here");
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.ShapedText(), L"Shaped words here");
    EXPECT_EQ(s.d.view->GetTool(), tool);
}

TEST(QSTextTool, AHandleDragIsLiveThenOneEditShapedFrameStep)
{
    ShapedScene s;
    QSTextTool* tool = s.Shaped();
    ASSERT_NE(tool, nullptr);
    const int before = s.shaped->GetParam(1).value;
    const size_t stories = s.Root()->GetStoryCount();
    const CPoint handle = s.ClientOfHandle(1);
    s.d.view->OnMouseMove(0, handle);
    ASSERT_EQ(tool->GetDragMode(), QSTextTool::kHitHandle);
    std::wstring status;
    ASSERT_TRUE(tool->GetStatusText(status));
    EXPECT_EQ(status.rfind(L"Quick Button:: ", 0), 0u) << std::string(status.begin(), status.end());
    int cursor = 0;
    ASSERT_TRUE(tool->GetCursor(cursor));
    EXPECT_EQ(cursor, QShapeEditTool::kCursorHandle);

    // Past the track's end: the maximum, live during the drag.
    s.d.view->OnLButtonDown(1, handle);
    s.d.view->OnMouseMove(1, handle + CPoint(0, 100));
    s.d.view->OnMouseMove(1, handle + CPoint(0, 900));
    EXPECT_EQ(s.shaped->GetParam(1).value, s.shaped->GetParam(1).maximum);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_EQ(s.Root()->GetStoryCount(), stories) << "the copy kept for Escape has no text of its own";
    s.d.view->OnLButtonUp(0, handle + CPoint(0, 900));
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit Shaped Frame");
    EXPECT_EQ(s.ShapedText(), L"Shaped words here");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.shaped->GetParam(1).value, before);
    EXPECT_EQ(s.ShapedText(), L"Shaped words here");
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(s.shaped->GetParam(1).value, s.shaped->GetParam(1).maximum);

    // Escape mid-drag: back as at the press, no step; the text is untouched.
    const int now = s.shaped->GetParam(1).value;
    const CPoint moved = s.ClientOfHandle(1);
    s.d.view->OnMouseMove(0, moved);
    ASSERT_EQ(tool->GetDragMode(), QSTextTool::kHitHandle);
    s.d.view->OnLButtonDown(1, moved);
    s.d.view->OnMouseMove(1, moved + CPoint(0, -900));
    EXPECT_EQ(s.shaped->GetParam(1).value, s.shaped->GetParam(1).minimum);
    tool->CancelEdit();
    s.d.view->OnLButtonUp(0, moved + CPoint(0, -900));
    EXPECT_EQ(s.shaped->GetParam(1).value, now);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.ShapedText(), L"Shaped words here");
}

TEST(QSTextTool, LockGeometryHidesTheFixedHandlesAndIsOneStep)
{
    ShapedScene s;
    QSTextTool* tool = s.Shaped();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(s.shaped->GetShape()->CanLockRadii());
    ASSERT_TRUE(s.d.view->OnCmdMsg(QShapeEditTool::kCmdLockGeometry, CN_COMMAND, nullptr));
    EXPECT_TRUE(s.shaped->GetShape()->GetLockRadii());
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit QuickShape");
    s.d.view->OnMouseMove(0, s.ClientOfHandle(0));
    EXPECT_NE(tool->GetDragMode(), QSTextTool::kHitHandle);
    s.d.view->OnMouseMove(0, s.ClientOfHandle(1));
    EXPECT_EQ(tool->GetDragMode(), QSTextTool::kHitHandle);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_FALSE(s.shaped->GetShape()->GetLockRadii());
}

TEST(QSTextTool, TheObjectBarClearsTheBottomTracks)
{
    ShapedScene s;
    ASSERT_NE(s.Shaped(), nullptr);
    int bottom = 0;
    for (int i = 0; i < s.shaped->GetParamCount(); ++i)
        bottom += s.shaped->GetParam(i).edge == 3;
    EXPECT_EQ(s.Shaped()->GetObjectBarMargin(), 6 + 12 * bottom);
    // A plain frame selected: the frame tool's margin.
    s.d.view->SelectObject(s.frame, true);
    auto* plain = dynamic_cast<FrameEditTool*>(s.d.view->GetTool());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<QSTextTool*>(plain), nullptr);
}
