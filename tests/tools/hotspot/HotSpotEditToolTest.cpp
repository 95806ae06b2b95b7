// The hotspot edit tool on a page view driven by synthetic events: node
// and edge drags, an inserted node, Tab, and Escape.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/hotspot/HotSpotEditTool.h"
#include "tools/hotspot/HotSpotNodes.h"

#include <gtest/gtest.h>

namespace {

struct EditScene {
    EditScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        hotspot = new HotSpot();
        hotspot->InitialiseInRect(CRect(OnSpread({200, 200}), OnSpread({400, 300})));
        spread->GetTopLayer()->AppendChild(hotspot);
        d.view->SelectObject(hotspot, true);
        tool = d.Use<HotSpotEditTool>();
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    CPoint ClientOfNode(int i)
    {
        const CPoint onSpread = hotspot->GetTotalTransform().Applied(HotSpotNodes::Positions(hotspot)[size_t(i)]);
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    std::vector<CPoint> Nodes() const { return HotSpotNodes::Positions(hotspot); }
    OCCmdStack& Stack() { return *d.doc.GetUndoStack(); }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    HotSpot* hotspot = nullptr;
    HotSpotEditTool* tool = nullptr;
};

} // namespace

TEST(HotSpotEditTool, ANodeDragMovesThatNodeAloneInOneStep)
{
    EditScene s;
    const std::vector<CPoint> before = s.Nodes();
    const CPoint node = s.ClientOfNode(2);
    s.d.view->OnMouseMove(0, node + CPoint(1, 1));
    EXPECT_EQ(s.tool->GetDragMode(), HotSpotEditTool::kHitNode);
    s.d.Drag({node, node + CPoint(20, 10), node + CPoint(40, 30)});
    const std::vector<CPoint> after = s.Nodes();
    ASSERT_EQ(after.size(), 4u);
    for (int i : {0, 1, 3})
        EXPECT_EQ(after[size_t(i)], before[size_t(i)]) << "node " << i;
    EXPECT_GT(after[2].x, before[2].x);
    EXPECT_GT(after[2].y, before[2].y);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Hotspot Node");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.Nodes(), before);
}

TEST(HotSpotEditTool, AnEdgeDragMovesBothEndsAndEscapeRestoresThePolygon)
{
    EditScene s;
    const std::vector<CPoint> before = s.Nodes();
    // The middle of the top edge, nodes 0 to 1.
    const CPoint mid((s.ClientOfNode(0).x + s.ClientOfNode(1).x) / 2, s.ClientOfNode(0).y);
    s.d.view->OnMouseMove(0, mid);
    ASSERT_EQ(s.tool->GetDragMode(), HotSpotEditTool::kHitEdge);
    s.d.Drag({mid, mid + CPoint(0, -20)});
    const std::vector<CPoint> after = s.Nodes();
    EXPECT_EQ(after[0] - before[0], after[1] - before[1]);
    EXPECT_LT(after[0].y, before[0].y);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Drag Hotspot Line");

    // Escape in the middle of a node drag.
    const std::vector<CPoint> now = s.Nodes();
    const CPoint node = s.ClientOfNode(3);
    s.d.view->OnMouseMove(0, node);
    s.d.view->OnLButtonDown(1, node);
    s.d.view->OnMouseMove(1, node + CPoint(50, 50));
    EXPECT_NE(s.Nodes(), now) << "the drag shows live";
    s.tool->CancelEdit();
    s.d.view->OnLButtonUp(0, node + CPoint(50, 50));
    EXPECT_EQ(s.Nodes(), now);
    EXPECT_EQ(s.Stack().GetSize(), 1);
}

TEST(HotSpotEditTool, ADoubleClickOnTheClosingEdgeInsertsTheFirstNodeAndTabWraps)
{
    EditScene s;
    // The left edge runs from node 3 back to node 0.
    const CPoint left(s.ClientOfNode(0).x, (s.ClientOfNode(0).y + s.ClientOfNode(3).y) / 2);
    s.d.view->OnMouseMove(0, left);
    ASSERT_EQ(s.tool->GetDragMode(), HotSpotEditTool::kHitEdge);
    s.d.view->OnLButtonDblClk(1, left);
    s.d.view->OnLButtonUp(0, left);
    ASSERT_EQ(s.Nodes().size(), 5u);
    EXPECT_EQ(s.Nodes()[0].x, 0) << "the new node is first, on the left edge";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Hotspot Node");

    // Tab from the last node comes round to node 0; Shift+Tab goes back.
    s.d.view->OnMouseMove(0, s.ClientOfNode(4));
    s.d.view->OnLButtonDown(1, s.ClientOfNode(4));
    s.d.view->OnLButtonUp(0, s.ClientOfNode(4));
    ASSERT_EQ(s.tool->GetSelectedNode(), 4);
    s.tool->OnKeyDown(HotSpotEditTool::kVkTab, 1, 0);
    EXPECT_EQ(s.tool->GetSelectedNode(), 0);
    s.d.window.keys.insert(kVkShift);
    s.tool->OnKeyDown(HotSpotEditTool::kVkTab, 1, 0);
    EXPECT_EQ(s.tool->GetSelectedNode(), 4);
}
