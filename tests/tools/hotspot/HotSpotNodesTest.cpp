// Node editing of a hotspot polygon on a real document: hit tests, the node
// steps as commands that undo and redo, and the fall-back to deleting the
// whole hotspot.
#include "../../commands/SameSaved.h"

#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/hotspot/HotSpotNodes.h"

#include <gtest/gtest.h>

#include <cmath>

using vt::test::CmdDoc;

namespace {

struct HotSpotScene {
    explicit HotSpotScene(std::vector<CPoint> nodes = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}})
    {
        hotspot = new HotSpot();
        hotspot->InitialiseInRect(CRect(10000, 20000, 11000, 20500));
        hotspot->SetPoints(O2DArrayPoint(nodes.data(), nodes.size()));
        d.PageSpread(0)->GetTopLayer()->AppendChild(hotspot);
    }
    Selection Sel() { return d.Select({hotspot}); }
    std::vector<CPoint> Nodes() const { return HotSpotNodes::Positions(hotspot); }
    CmdDoc d{1};
    HotSpot* hotspot = nullptr;
};

} // namespace

TEST(HotSpotNodes, HitTestsFindNodesThenEdgesInOrder)
{
    const std::vector<CPoint> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    struct NodeCase {
        CPoint at;
        int node;
    } nodeCases[] = {{{0, 0}, 0}, {{1030, 970}, 2}, {{1031, 1000}, -1}, {{500, 500}, -1}};
    for (const NodeCase& c : nodeCases)
        EXPECT_EQ(HotSpotNodes::HitNode(square, c.at, 60), c.node) << c.at.x << "," << c.at.y;

    struct EdgeCase {
        CPoint at;
        int start, end;
    } edgeCases[] = {{{500, 5}, 0, 1}, {{995, 400}, 1, 2}, {{3, 600}, 3, 0}, {{500, 500}, -1, -1}};
    for (const EdgeCase& c : edgeCases) {
        int start = 7, end = 7;
        EXPECT_EQ(HotSpotNodes::HitEdge(square, c.at, 10, start, end), c.start >= 0);
        EXPECT_EQ(start, c.start) << c.at.x << "," << c.at.y;
        EXPECT_EQ(end, c.end);
    }

    // Two equal neighbours form no edge; the next edge starts from the last
    // distinct point.
    const std::vector<CPoint> doubled = {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}};
    int start = -1, end = -1;
    ASSERT_TRUE(HotSpotNodes::HitEdge(doubled, {1000, 500}, 10, start, end));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 3);
    ASSERT_TRUE(HotSpotNodes::HitEdge(doubled, {500, 500}, 10, start, end)); // the closing diagonal
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 0);

    const int steps[][4] = {{0, 4, 0, 1}, {3, 4, 0, 0}, {0, 4, 1, 3}, {2, 4, 1, 1}};
    for (const auto& s : steps)
        EXPECT_EQ(HotSpotNodes::NextNode(s[0], s[1], s[2] != 0), s[3]);
}

TEST(HotSpotNodes, NodeStepsAreCommandsThatUndoAndRedo)
{
    HotSpotScene s;
    Selection sel = s.Sel();
    const std::string before = s.d.Saved();
    const std::vector<CPoint> start = s.Nodes();

    // A node moves alone.
    const std::vector<CPoint> moved = HotSpotNodes::MoveNode(start, 2, {1200, 700});
    HotSpotNodes::Commit(sel, *s.hotspot, moved, L"Move Hotspot Node");
    EXPECT_EQ(s.Nodes(), (std::vector<CPoint>{{0, 0}, {1000, 0}, {1200, 700}, {0, 500}}));
    EXPECT_EQ(s.d.Stack().GetUndo(0), L"Move Hotspot Node");
    const std::string afterMove = s.d.Saved();

    // A double-click on the closing edge puts the new node first.
    const std::vector<CPoint> inserted = HotSpotNodes::InsertOnEdge(s.Nodes(), 3, 0, {-40, 250});
    ASSERT_EQ(inserted.size(), 5u);
    EXPECT_EQ(inserted[0], CPoint(0, 250));
    HotSpotNodes::Commit(sel, *s.hotspot, inserted, L"Insert Hotspot Node");

    // Deleting the last node makes node 0 selected.
    int selected = 4;
    ASSERT_TRUE(HotSpotNodes::DeleteNode(sel, *s.hotspot, selected));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(s.Nodes().size(), 4u);

    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), afterMove));
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), afterMove));
}

TEST(HotSpotNodes, ATriangleLosingANodeLosesTheHotspot)
{
    HotSpotScene s({{0, 0}, {1000, 0}, {500, 800}});
    Selection sel = s.Sel();
    int selected = 1;
    ASSERT_TRUE(HotSpotNodes::DeleteNode(sel, *s.hotspot, selected));
    EXPECT_EQ(s.hotspot->GetParent(), nullptr);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_NE(s.hotspot->GetParent(), nullptr);
    EXPECT_EQ(s.Nodes().size(), 3u);
}

TEST(HotSpotNodes, AnEdgeDragOnARotatedHotspotMovesBothEndsAlike)
{
    HotSpotScene s;
    s.hotspot->Transform(O2DLtRotate(M_PI / 2));
    // Right on the page is down in the hotspot's own coordinates after a
    // quarter turn (y down, turning x onto y).
    const CPoint offset = HotSpotNodes::OffsetToNodes(*s.hotspot, {0, 300});
    EXPECT_EQ(offset, CPoint(300, 0));
    const CPoint spreadOfNode = s.hotspot->GetTotalTransform().Applied(CPoint(1000, 500));
    EXPECT_EQ(HotSpotNodes::SpreadToNodes(*s.hotspot, spreadOfNode), CPoint(1000, 500));

    const std::vector<CPoint> dragged = HotSpotNodes::MoveEdge(s.Nodes(), 1, 2, offset);
    EXPECT_EQ(dragged, (std::vector<CPoint>{{0, 0}, {1300, 0}, {1300, 500}, {0, 500}}));
}
