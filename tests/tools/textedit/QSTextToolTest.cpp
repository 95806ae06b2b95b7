// The shaped frame's tool: its text is typed into in place as in any text
// frame, while the outline's handles still drag as one undo step.
#include "TextEditScene.h"

#include "objects/text/ShapedFrame.h"
#include "platform/geometry/O2DQuickShape.h"
#include "tools/shapes/QSTextTool.h"
#include "tools/shapes/QShapeEditTool.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <gtest/gtest.h>

using vt::test::TextEditScene;

namespace {

struct ShapedScene : TextEditScene {
    ShapedScene()
    {
        // As the program registers it: chosen by the frame's edit tool name.
        AfxClassInit(QSTextTool::GetThisClass());
        shaped = new ShapedFrame();
        shaped->InitialiseInRect(CRect(OnSpread({150, 450}), OnSpread({550, 650})));
        shaped->SetShape(33); // a button: corner (top, lockable) and bevel (right)
        spread->GetTopLayer()->AppendChild(shaped);
        shaped->GetOrCreateLayout();
        shaped->SetText(L"Shape text");
        Root()->FullUpdate();
        d.Use<SelectTool>();
        d.view->SelectObject(shaped, true);
    }
    QSTextTool* Shaped() const { return dynamic_cast<QSTextTool*>(d.view->GetTool()); }
    CPoint HandleOf(int i) const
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

TEST(QSTextTool, SelectingAShapedFrameEditsItsTextInPlace)
{
    ShapedScene s;
    QSTextTool* tool = s.Shaped();
    ASSERT_NE(tool, nullptr) << "the shaped frame's own tool takes over";
    EXPECT_TRUE(tool->IsTextEditing());
    ASSERT_NE(tool->GetTextSelection(), nullptr);
    EXPECT_EQ(tool->GetTextSelection()->GetStory(), s.shaped->GetStory(0));
    s.Type(L"My ");
    EXPECT_EQ(s.shaped->GetStory(0)->GetText(), L"My Shape text");
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.shaped->GetStory(0)->GetText(), L"Shape text");
}

TEST(QSTextTool, AHandleStillDragsTheOutlineWhileTheTextIsEdited)
{
    ShapedScene s;
    ASSERT_NE(s.Shaped(), nullptr);
    const CPoint handle = s.HandleOf(1);
    s.d.view->OnMouseMove(0, handle);
    ASSERT_EQ(s.Shaped()->GetDragMode(), QSTextTool::kHitHandle);
    int cursor = 0;
    ASSERT_TRUE(s.Shaped()->GetCursor(cursor));
    EXPECT_EQ(cursor, QShapeEditTool::kCursorHandle);
    const int before = s.shaped->GetParam(1).value;
    s.d.Drag({handle, handle + CPoint(0, 500)});
    EXPECT_EQ(s.shaped->GetParam(1).value, s.shaped->GetParam(1).maximum);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit Shaped Frame");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.shaped->GetParam(1).value, before);
    EXPECT_EQ(s.shaped->GetStory(0)->GetText(), L"Shape text");

    // Away from the handles the frame's own text modes answer.
    s.d.view->OnMouseMove(0, s.At(2, 0, s.shaped));
    EXPECT_NE(s.Shaped()->GetDragMode(), QSTextTool::kHitHandle);
}
