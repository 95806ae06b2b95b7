// The QuickShape edit tool on a page view: handle drags pinned to their
// track, one step per drag, reset by double-click, Escape, and the lock.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/shapes/QShapeEditTool.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <gtest/gtest.h>

namespace {

struct ShapeScene {
    ShapeScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        shape = new QuickShape();
        shape->InitialiseInRect(CRect(OnSpread({200, 200}), OnSpread({500, 400})));
        shape->SetShapeType(33); // a button: corner (top, lockable) and bevel (right)
        spread->GetTopLayer()->AppendChild(shape);
        d.view->SelectObject(shape, true);
        tool = d.Use<QShapeEditTool>();
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    CPoint ClientOfHandle(int i)
    {
        const CSize size = shape->GetObjectSize();
        const int32_t offset = d.view->ClientToPaper(CSize(QuickShapeHandles::kTrackOffset, 0)).cx;
        const CPoint local = QuickShapeHandles::HandleCentre(shape->GetParam(i), CRect(0, 0, size.cx, size.cy), offset);
        const CPoint onSpread = shape->GetTotalTransform().Applied(local);
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* shape = nullptr;
    QShapeEditTool* tool = nullptr;
};

} // namespace

TEST(QShapeEditTool, AHandleDragPinsAtTheTracksEndAndIsOneStep)
{
    ShapeScene s;
    const int before = s.shape->GetParam(0).value;
    const CPoint handle = s.ClientOfHandle(0);
    s.d.view->OnMouseMove(0, handle);
    ASSERT_EQ(s.tool->GetDragMode(), QShapeEditTool::kHitHandle);
    std::wstring status;
    ASSERT_TRUE(s.tool->GetStatusText(status));
    EXPECT_EQ(status, L"Quick Button:: Corner radius. |Double-click| to reset QuickShape.");

    s.d.Drag({handle, handle + CPoint(100, 0), handle + CPoint(900, 0)});
    EXPECT_EQ(s.shape->GetParam(0).value, s.shape->GetParam(0).maximum);
    auto& stack = *s.d.doc.GetUndoStack();
    ASSERT_EQ(stack.GetSize(), 1);
    EXPECT_EQ(stack.GetUndo(0), L"Edit QuickShape");
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(s.shape->GetParam(0).value, before);

    // A drag that changes nothing still makes its step.
    s.d.view->OnMouseMove(0, handle);
    s.d.Drag({handle, handle + CPoint(0, 3)});
    EXPECT_EQ(stack.GetSize(), 1);
    EXPECT_EQ(s.shape->GetParam(0).value, before);
}

TEST(QShapeEditTool, EscapeDoubleClickAndTheLock)
{
    ShapeScene s;
    const CPoint handle = s.ClientOfHandle(0);
    const int before = s.shape->GetParam(0).value;
    s.d.view->OnMouseMove(0, handle);
    s.d.view->OnLButtonDown(1, handle);
    s.d.view->OnMouseMove(1, handle + CPoint(-500, 0));
    EXPECT_EQ(s.shape->GetParam(0).value, 0) << "live, pinned at the minimum";
    s.tool->CancelEdit();
    s.d.view->OnLButtonUp(0, handle + CPoint(-500, 0));
    EXPECT_EQ(s.shape->GetParam(0).value, before);
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 0);

    // Changed, then a double-click on a handle resets.
    O2DQuickShapeParam p = s.shape->GetParam(1);
    p.value = p.maximum;
    s.shape->SetShapeParam(1, p);
    const CPoint bevel = s.ClientOfHandle(1);
    s.d.view->OnMouseMove(0, bevel);
    ASSERT_EQ(s.tool->GetDragMode(), QShapeEditTool::kHitHandle);
    s.d.view->OnLButtonDblClk(1, bevel);
    s.d.view->OnLButtonUp(0, bevel);
    EXPECT_EQ(s.shape->GetParam(1).value, 100);

    // Locked, the corner's handle is gone and the bevel's stays.
    ASSERT_TRUE(s.d.view->OnCmdMsg(QShapeEditTool::kCmdLockGeometry, CN_COMMAND, nullptr));
    ASSERT_TRUE(s.shape->GetQuickShape().GetLockRadii());
    s.d.view->OnMouseMove(0, s.ClientOfHandle(0));
    EXPECT_NE(s.tool->GetDragMode(), QShapeEditTool::kHitHandle);
    s.d.view->OnMouseMove(0, s.ClientOfHandle(1));
    EXPECT_EQ(s.tool->GetDragMode(), QShapeEditTool::kHitHandle);
}
