// The guide tool on a page view driven by synthetic mouse events: picking a
// ruler guide up, moving it with the objects stuck to it, deleting it by
// dropping it off the page, and giving up a drag with Escape.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/core/AppSettingsSource.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "tools/guides/GuideEdge.h"
#include "tools/guides/GuideTool.h"
#include "tools/guides/StickyEdges.h"

#include <gtest/gtest.h>

namespace {

struct GuideViewScene {
    GuideViewScene()
    {
        RegisterShapeClasses();
        settings.Set(L"Snapping", true);
        settings.Set(L"Snap To Guides", true);
        SetAppSettingsSource(&settings);
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        layer = spread->GetTopLayer();
        const CRect pages = spread->GetPagesRect();
        guideX = pages.left + 100000;
        guideY = pages.top + 150000;
        layer->AddGuide(true, guideX);
        layer->AddGuide(false, guideY);
        tool = d.Use<GuideTool>();
    }
    ~GuideViewScene() { SetAppSettingsSource(nullptr); }
    CPoint Client(CPoint onSpread)
    {
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    int32_t Guide(bool vertical)
    {
        int32_t at = 0;
        return layer->GetGuide(vertical, 0, at) ? at : -1;
    }
    OCAttributesMgr settings;
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    Layer* layer = nullptr;
    GuideTool* tool = nullptr;
    int32_t guideX = 0, guideY = 0;
};

} // namespace

TEST(GuideTool, TheHoverPicksTheNearerGuideWithinTenPixels)
{
    GuideViewScene s;
    const CPoint onX = s.Client({s.guideX, s.guideY + 300000});
    const CPoint onY = s.Client({s.guideX + 300000, s.guideY});
    const CPoint corner = s.Client({s.guideX, s.guideY});
    struct Case {
        CPoint at;
        int mode;
        const char* what;
    } cases[] = {
        {onX + CPoint(8, 0), GuideTool::kVerticalGuide, "8 pixels off the vertical guide"},
        {onX + CPoint(12, 0), 0, "12 pixels off"},
        {onY + CPoint(0, -4), GuideTool::kHorizontalGuide, "near the horizontal guide"},
        {corner + CPoint(2, 5), GuideTool::kVerticalGuide, "nearer the vertical one"},
        {corner + CPoint(5, 2), GuideTool::kHorizontalGuide, "nearer the horizontal one"},
    };
    for (const Case& c : cases) {
        s.d.view->OnMouseMove(0, c.at);
        EXPECT_EQ(s.tool->GetDragMode(), c.mode) << c.what;
    }

    s.settings.Set(L"Lock Guides", true);
    s.d.view->OnMouseMove(0, onX + CPoint(1, 0));
    EXPECT_EQ(s.tool->GetDragMode(), 0) << "locked guides are not picked up";
    s.settings.Set(L"Lock Guides", false);

    // Guides of a locked layer stay where they are too.
    s.layer->GetInfo()->SetLocked(true);
    s.d.view->OnMouseMove(0, onX + CPoint(2, 0));
    EXPECT_EQ(s.tool->GetDragMode(), 0);
}

TEST(GuideTool, ADraggedGuideCarriesItsObjectsAndUndoesInOneStep)
{
    GuideViewScene s;
    QuickShape* shape = new QuickShape();
    shape->InitialiseInRect(CRect(s.guideX, s.guideY + 200000, s.guideX + 50000, s.guideY + 260000));
    s.layer->AppendChild(shape);
    Selection one(&s.d.doc, shape);
    const int32_t left = StickyEdges::EdgesOf(*shape).left;
    // Stick the shape's left edge to the guide, however its line sits.
    s.layer->MoveGuide(true, 0, left);
    GuideTool::UpdateSelectionStickyEdges(one);
    ASSERT_EQ(shape->GetPossStickiness(), GuideEdge::kLeft);

    const CPoint from = s.Client({left, s.guideY + 400000});
    s.d.Drag({from, from + CPoint(20, 7), from + CPoint(40, 3)});
    const int32_t moved = s.Guide(true);
    EXPECT_GT(moved, left);
    EXPECT_EQ(StickyEdges::EdgesOf(*shape).left, moved);
    EXPECT_TRUE(s.layer->IsGuideVisible(true, moved));
    ASSERT_EQ(s.d.doc.GetUndoStack()->GetSize(), 1);
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetUndo(0), L"Move Guide");

    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_EQ(s.Guide(true), left);
    EXPECT_EQ(StickyEdges::EdgesOf(*shape).left, left);

    // With Alt the guide leaves its objects behind, and they come unstuck.
    s.d.window.keys.insert(kVkAlt);
    s.d.Drag({from, from + CPoint(40, 0)});
    s.d.window.keys.clear();
    EXPECT_EQ(StickyEdges::EdgesOf(*shape).left, left);
    EXPECT_EQ(shape->GetPossStickiness(), 0);
}

TEST(GuideTool, DroppedOffThePageAGuideIsDeletedAndEscapeChangesNothing)
{
    GuideViewScene s;
    const CPoint on = s.Client({s.guideX, s.guideY + 300000});
    // Beyond the window's left edge, where the captured pointer may go.
    const CPoint offPage(-20, on.y);
    s.d.Drag({on, offPage});
    EXPECT_EQ(s.layer->GetGuideCount(true), 0);
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetUndo(0), L"Delete Guide");
    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_EQ(s.Guide(true), s.guideX);

    // Escape in the middle of a drag puts the guide back, visible, unrecorded.
    s.d.view->OnMouseMove(0, on);
    s.d.view->OnLButtonDown(1, on);
    s.d.view->OnMouseMove(1, on + CPoint(30, 0));
    EXPECT_FALSE(s.layer->IsGuideVisible(true, s.guideX)) << "the moving guide is drawn as feedback";
    s.tool->CancelEdit();
    s.d.view->OnLButtonUp(0, on + CPoint(30, 0));
    EXPECT_EQ(s.Guide(true), s.guideX);
    EXPECT_TRUE(s.layer->IsGuideVisible(true, s.guideX));
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 0);
    EXPECT_FALSE(s.d.window.captured);
}

TEST(GuideTool, AGridGuideDragStopsAtItsNeighbourAndIsOneStep)
{
    GuideViewScene s;
    Page* page = s.spread->GetPage(0);
    ASSERT_TRUE(page);
    const CRect pageRect = s.spread->GetPageRect(0);
    // Two columns 60,000 units apart, no gutter, on the page's own layout.
    Layout layout = page->GetLayout();
    const int first = layout.GetGridGuideCount();
    layout.InsertGridGuide(CGridGuides(true, true, 200000, 0, 0), first);
    layout.InsertGridGuide(CGridGuides(true, true, 260000, 0, 0), first + 1);
    page->ForwardToLayout(layout);
    s.layer->RemoveAllGuides();

    const CPoint on = s.Client({pageRect.left + 260000, pageRect.top + 300000});
    s.d.view->OnMouseMove(0, on + CPoint(1, 0));
    ASSERT_EQ(s.tool->GetDragMode(), GuideTool::kVerticalGridGuide);
    // Dragged far left it stops on its left neighbour.
    s.d.Drag({on, on + CPoint(-30, 0), on + CPoint(-300, 0)});
    EXPECT_EQ(page->GetLayout().GetGridGuide(first + 1)->x, 200000);
    EXPECT_TRUE(page->GetLayout().GetGridGuide(first + 1)->visible);
    ASSERT_EQ(s.d.doc.GetUndoStack()->GetSize(), 1);
    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_EQ(page->GetLayout().GetGridGuide(first + 1)->x, 260000);
}

TEST(GuideTool, AGuideAddedAtThePointerFollowsItUntilTheRelease)
{
    GuideViewScene s;
    s.layer->RemoveAllGuides();
    const CPoint at = s.Client({s.guideX + 40000, s.guideY + 40000});
    s.d.window.cursorPos = at;
    ASSERT_TRUE(s.d.view->OnCmdMsg(GuideTool::kCmdAddVerticalGuide, CN_COMMAND, nullptr));
    ASSERT_EQ(s.layer->GetGuideCount(true), 1);
    const int32_t added = s.Guide(true);
    EXPECT_TRUE(s.d.window.captured) << "the new guide is being dragged";
    s.d.view->OnMouseMove(1, at + CPoint(25, 0));
    s.d.view->OnLButtonUp(0, at + CPoint(25, 0));
    EXPECT_GT(s.Guide(true), added);
    auto& stack = *s.d.doc.GetUndoStack();
    ASSERT_EQ(stack.GetSize(), 2);
    EXPECT_EQ(stack.GetUndo(1), L"Add Guide");
    EXPECT_EQ(stack.GetUndo(0), L"Move Guide");
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(s.Guide(true), added);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(s.layer->GetGuideCount(true), 0);
}
