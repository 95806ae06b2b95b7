// The node edits of a warp mesh, on a 2 x 2 mesh over (0, 0, 1200, 1200).
#include "tools/warp/MeshEditor.h"

#include <gtest/gtest.h>

#include <cmath>

using OrvelGDI::CWarpMesh;

namespace {

CWarpMesh Mesh()
{
    CWarpMesh mesh;
    mesh.Create(2, 2, CRect(0, 0, 1200, 1200));
    return mesh;
}

O2DDblPoint At(const CWarpMesh& mesh, int row, int column)
{
    return MeshEditor::ToObject(mesh, mesh.GetNet().GetNode(row, column).pos);
}

O2DDblPoint Handle(const CWarpMesh& mesh, int row, int column, int direction)
{
    return MeshEditor::ToObject(mesh, mesh.GetNet().GetNode(row, column).handle[direction]);
}

} // namespace

TEST(MeshEditor, TheHitTestFindsJunctionsCurvesAndTheInsideInThatOrder)
{
    const CWarpMesh mesh = Mesh();
    MeshEditor editor;
    struct Case {
        O2DDblPoint at;
        int kind;
        int row, column;
    } const cases[] = {
        {{603, 598}, MeshEditor::kJunction, 1, 1},
        {{300, 604}, MeshEditor::kCurve, 1, 0},
        {{1196, 900}, MeshEditor::kCurve, 1, 2},
        {{300, 300}, MeshEditor::kBackground, -1, -1},
        {{1500, 300}, MeshEditor::kNothing, -1, -1},
    };
    for (const Case& c : cases) {
        const MeshEditor::Item item = editor.HitTest(mesh, c.at, 10);
        EXPECT_EQ(item.kind, c.kind) << c.at.x << "," << c.at.y;
        if (c.row >= 0) {
            EXPECT_EQ(item.row, c.row);
            EXPECT_EQ(item.column, c.column);
        }
    }
    // A selected junction's handles lie over the rest.
    MeshEditor selecting;
    selecting.Press(mesh, {600, 600}, 10, false);
    const MeshEditor::Item handle = selecting.HitTest(mesh, Handle(mesh, 1, 1, O2DMesh_Node::kRight), 10);
    EXPECT_EQ(handle.kind, MeshEditor::kHandle);
    EXPECT_EQ(handle.direction, O2DMesh_Node::kRight);
}

TEST(MeshEditor, AHandleDragMovesItsPartnerAsTheNodeTypeSays)
{
    struct Case {
        int smoothness;
        const char* name;
    } const cases[] = {{MeshEditor::kSharp, "sharp"}, {MeshEditor::kSmooth, "smooth"},
                       {MeshEditor::kSymmetric, "symmetric"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWarpMesh mesh = Mesh();
        MeshEditor editor;
        editor.Press(mesh, {600, 600}, 10, false);
        editor.SetSelectedNodesSmoothness(mesh, c.smoothness);
        const CWarpMesh atPress = mesh;
        const O2DDblPoint right = Handle(mesh, 1, 1, O2DMesh_Node::kRight);
        const O2DDblPoint left = Handle(mesh, 1, 1, O2DMesh_Node::kLeft);
        ASSERT_EQ(editor.Press(mesh, right, 10, false).kind, MeshEditor::kHandle);
        ASSERT_TRUE(editor.Drag(atPress, mesh, {right.x, right.y + 200}));
        const O2DDblPoint centre = At(mesh, 1, 1);
        const O2DDblPoint moved = Handle(mesh, 1, 1, O2DMesh_Node::kRight);
        EXPECT_NEAR(moved.y, right.y + 200, 1e-6);
        const O2DDblPoint partner = Handle(mesh, 1, 1, O2DMesh_Node::kLeft);
        const double armLeft = std::hypot(left.x - centre.x, left.y - centre.y);
        if (c.smoothness == MeshEditor::kSharp) {
            EXPECT_NEAR(partner.x, left.x, 1e-6);
            EXPECT_NEAR(partner.y, left.y, 1e-6);
        } else if (c.smoothness == MeshEditor::kSymmetric) {
            EXPECT_NEAR(partner.x, 2 * centre.x - moved.x, 1e-6);
            EXPECT_NEAR(partner.y, 2 * centre.y - moved.y, 1e-6);
        } else {
            // On the moved handle's line through the junction, at its own distance.
            EXPECT_NEAR(std::hypot(partner.x - centre.x, partner.y - centre.y), armLeft, 1e-6);
            const double cross = (moved.x - centre.x) * (partner.y - centre.y) - (moved.y - centre.y) * (partner.x - centre.x);
            EXPECT_NEAR(cross, 0, 1e-3);
            EXPECT_LT((moved.x - centre.x) * (partner.x - centre.x) + (moved.y - centre.y) * (partner.y - centre.y), 0);
        }
    }
}

TEST(MeshEditor, JunctionsMoveTogetherAMarqueeSelectsAndAClickOnACurveAddsALine)
{
    CWarpMesh mesh = Mesh();
    MeshEditor editor;
    // Shift adds a second junction; dragging one moves both.
    editor.Press(mesh, {600, 600}, 10, false);
    editor.Press(mesh, {1200, 600}, 10, true);
    EXPECT_EQ(editor.GetSelected().size(), 2u);
    const CWarpMesh atPress = mesh;
    ASSERT_TRUE(editor.Drag(atPress, mesh, {1250, 650}));
    EXPECT_NEAR(At(mesh, 1, 1).x, 650, 1e-6);
    EXPECT_NEAR(At(mesh, 1, 2).y, 650, 1e-6);
    EXPECT_NEAR(At(mesh, 0, 0).x, 0, 1e-6) << "the others stay";

    // A marquee from the inside selects the junctions it covers, and changes no node.
    MeshEditor marquee;
    const CWarpMesh flat = Mesh();
    CWarpMesh same = flat;
    ASSERT_EQ(marquee.Press(flat, {300, 300}, 10, false).kind, MeshEditor::kBackground);
    EXPECT_FALSE(marquee.Drag(flat, same, {-50, -50}));
    EXPECT_EQ(marquee.GetSelected(), (std::set<std::pair<int, int>>{{0, 0}}));

    // A click on a row curve marks a place; adding puts a column line there.
    CWarpMesh lines = Mesh();
    MeshEditor adding;
    ASSERT_EQ(adding.Press(lines, {300, 600}, 10, false).kind, MeshEditor::kCurve);
    ASSERT_TRUE(adding.IsAddNodeEnabled());
    EXPECT_EQ(adding.HitTest(lines, {300, 600}, 10).kind, MeshEditor::kInsertPlace);
    ASSERT_TRUE(adding.AddNode(lines));
    EXPECT_EQ(lines.GetNet().GetColumns(), 3);
    EXPECT_EQ(lines.GetNet().GetRows(), 2);
    EXPECT_NEAR(At(lines, 1, 1).x, 300, 1.0);
    EXPECT_FALSE(adding.IsAddNodeEnabled());

    // Inside a cell, a row and a column go in.
    CWarpMesh both = Mesh();
    MeshEditor inside;
    inside.Press(both, {900, 300}, 10, false);
    ASSERT_TRUE(inside.AddNode(both));
    EXPECT_EQ(both.GetNet().GetColumns(), 3);
    EXPECT_EQ(both.GetNet().GetRows(), 3);

    // Reset: an even straight grid of as many cells.
    inside.Reinit(both);
    EXPECT_TRUE(both.IsIdentity());
}

TEST(MeshEditor, DeletingAJunctionTakesOutItsInnerLines)
{
    struct Case {
        O2DDblPoint junction;
        int rows, columns; // after
    } const cases[] = {
        {{600, 600}, 1, 1},  // the middle: its row and its column
        {{600, 0}, 2, 1},    // on the top edge: its column only
        {{0, 600}, 1, 2},    // on the left edge: its row only
    };
    for (const Case& c : cases) {
        CWarpMesh mesh = Mesh();
        MeshEditor editor;
        editor.Press(mesh, c.junction, 10, false);
        ASSERT_TRUE(editor.IsDelNodeEnabled(mesh));
        ASSERT_TRUE(editor.DelNode(mesh));
        EXPECT_EQ(mesh.GetNet().GetRows(), c.rows);
        EXPECT_EQ(mesh.GetNet().GetColumns(), c.columns);
        EXPECT_FALSE(editor.IsAnyNodesSelected());
    }
    CWarpMesh mesh = Mesh();
    MeshEditor corner;
    corner.Press(mesh, {0, 0}, 10, false);
    EXPECT_FALSE(corner.IsDelNodeEnabled(mesh)) << "a corner has no inner line";
}
