// The mesh warp edit tool on a page view: presses on the mesh edit it, each
// finished edit is one undo step, and filled objects above keep it out of reach.
#include "../ToolTestSupport.h"

#include "commands/CmdTransaction.h"
#include "commands/KendrelCmdStack.h"
#include "commands/objects/WarpCmd.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/shapes/WarpObject.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/warp/WarpEditTool.h"

#include <gtest/gtest.h>

using vt::test::ToolDoc;

namespace {

struct WarpToolScene {
    WarpToolScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, 20));
        spread = d.doc.GetSpread(0);
        auto* shape = new QuickShape();
        shape->InitialiseInRect(CRect(OnSpread({200, 150}), OnSpread({500, 450})));
        spread->GetTopLayer()->AppendChild(shape);
        Selection selection(&d.doc, shape);
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::kApply)), selection, true);
        warp = dynamic_cast<WarpObject*>(shape->GetParent());
        d.view->SetToolByClass(WarpEditTool::GetThisClass());
        d.view->SelectObject(warp, true);
        d.view->SetToolByClass(WarpEditTool::GetThisClass());
        tool = dynamic_cast<WarpEditTool*>(d.view->GetTool());
        steps = Stack().GetSize();
    }
    CPoint OnSpread(CPoint client) const
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    // A junction of the mesh in client pixels.
    CPoint Junction(int row, int column) const
    {
        const OrvelGDI::CWarpMesh& mesh = *warp->GetMesh();
        const O2DDblPoint p = MeshEditor::ToObject(mesh, mesh.GetNet().GetNode(row, column).pos);
        const CPoint paper = d.view->GetTileEngine()->GetObjectToViewTransform(warp).Applied(
            CPoint(int32_t(std::lround(p.x)), int32_t(std::lround(p.y))));
        return d.view->PaperToClient(paper);
    }
    void Drag(CPoint from, CPoint to)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(0, from);
        d.view->OnLButtonDown(1, from);
        d.view->OnMouseMove(1, to);
    }
    void Release(CPoint at) { d.view->OnLButtonUp(0, at); }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }

    ToolDoc d{1};
    Spread* spread = nullptr;
    WarpObject* warp = nullptr;
    WarpEditTool* tool = nullptr;
    int steps = 0;
};

} // namespace

TEST(WarpEditTool, DraggingAJunctionBendsTheMeshAsOneUndoStep)
{
    WarpToolScene s;
    ASSERT_NE(s.warp, nullptr);
    ASSERT_NE(s.tool, nullptr);
    ASSERT_NE(s.warp->GetMesh(), nullptr);
    const OrvelGDI::CWarpMesh before = *s.warp->GetMesh();
    const CPoint corner = s.Junction(0, 0);
    s.d.view->OnMouseMove(0, corner);
    EXPECT_EQ(s.tool->GetDragMode(), WarpEditTool::kOnMesh);
    EXPECT_EQ(s.tool->GetHitItem(), MeshEditor::kJunction);
    std::wstring status;
    ASSERT_TRUE(s.tool->GetStatusText(status));
    EXPECT_NE(status.find(L"|Click| to select junction."), std::wstring::npos);

    const CPoint to(corner.x + 30, corner.y + 20);
    s.Drag(corner, to);
    s.Release(to);
    const CPoint moved = s.Junction(0, 0);
    EXPECT_NEAR(moved.x, to.x, 1);
    EXPECT_NEAR(moved.y, to.y, 1);
    ASSERT_EQ(s.Stack().GetSize(), s.steps + 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Mesh Node(s)");
    const OrvelGDI::CWarpMesh after = *s.warp->GetMesh();
    s.Stack().Undo();
    EXPECT_TRUE(*s.warp->GetMesh() == before);
    s.Stack().Redo();
    EXPECT_TRUE(*s.warp->GetMesh() == after);
}

TEST(WarpEditTool, CancelPutsADraggedJunctionBackAndAMarqueeRecordsNothing)
{
    WarpToolScene s;
    const OrvelGDI::CWarpMesh before = *s.warp->GetMesh();
    const CPoint corner = s.Junction(1, 1);
    s.Drag(corner, {corner.x - 40, corner.y - 40});
    EXPECT_FALSE(*s.warp->GetMesh() == before) << "the mesh follows the drag";
    s.tool->CancelEdit();
    EXPECT_TRUE(*s.warp->GetMesh() == before);
    s.Release({corner.x - 40, corner.y - 40});
    EXPECT_EQ(s.Stack().GetSize(), s.steps);

    // A marquee from inside the mesh over the bottom-right junction selects it.
    const CPoint inside((s.Junction(0, 0).x + corner.x) / 2, (s.Junction(0, 0).y + corner.y) / 2);
    s.Drag(inside, {corner.x + 10, corner.y + 10});
    EXPECT_EQ(s.tool->GetDragMode(), WarpEditTool::kMeshDrag);
    std::wstring status;
    s.tool->GetStatusText(status);
    EXPECT_NE(status.find(L"|Escape| to cancel marquee select."), std::wstring::npos);
    s.Release({corner.x + 10, corner.y + 10});
    EXPECT_TRUE(s.tool->GetEditor().IsSelected(1, 1));
    EXPECT_TRUE(*s.warp->GetMesh() == before);
    EXPECT_EQ(s.Stack().GetSize(), s.steps);
}

TEST(WarpEditTool, ContextCommandsAddALineSetNodeTypesAndResetEachAsOneStep)
{
    WarpToolScene s;
    const CPoint a = s.Junction(0, 0), b = s.Junction(0, 1);
    // A click on the top curve marks where a line goes.
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    const CPoint onCurve((a.x + b.x) / 2, a.y);
    s.d.view->OnMouseMove(0, onCurve);
    EXPECT_EQ(s.tool->GetHitItem(), MeshEditor::kCurve);
    s.d.view->OnLButtonDown(1, onCurve);
    s.d.view->OnLButtonUp(0, onCurve);
    EXPECT_EQ(s.Stack().GetSize(), s.steps) << "a click records nothing";
    EXPECT_TRUE(s.tool->GetEditor().IsAddNodeEnabled());

    struct Step {
        uint32_t command;
        const wchar_t* undo;
    } const steps[] = {
        {WarpEditTool::kCmdAddNode, L"Add Mesh Node"},
        {WarpEditTool::kCmdResetMesh, L"Reset Mesh"},
    };
    const int columns = s.warp->GetMesh()->GetNet().GetColumns();
    for (const Step& step : steps) {
        s.tool->DoCommand(step.command);
        EXPECT_EQ(s.Stack().GetUndo(0), step.undo);
    }
    EXPECT_EQ(s.Stack().GetSize(), s.steps + 2);
    s.Stack().Undo();
    EXPECT_EQ(s.warp->GetMesh()->GetNet().GetColumns(), columns + 1) << "the reset undone: the added line is back";
    s.Stack().Undo();
    EXPECT_EQ(s.warp->GetMesh()->GetNet().GetColumns(), columns);

    // A node type on the selected junction.
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    const CPoint junction = s.Junction(0, 0);
    s.d.view->OnMouseMove(0, junction);
    s.d.view->OnLButtonDown(1, junction);
    s.d.view->OnLButtonUp(0, junction);
    ASSERT_TRUE(s.tool->GetEditor().IsSelected(0, 0));
    s.tool->DoCommand(WarpEditTool::kCmdSharp);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Change Node Type");
    EXPECT_EQ(s.warp->GetMesh()->GetNet().GetNode(0, 0).smoothness, MeshEditor::kSharp);
}

TEST(WarpEditTool, TheGridHasTwentyPointsACellEachWayOnTheWarpedLattice)
{
    OrvelGDI::CWarpMesh mesh;
    mesh.Create(1, 2, CRect(0, 0, 4000, 1000));
    const std::vector<O2DDblPoint> fine = WarpEditTool::GridPoints(mesh, WarpEditTool::kGridFine);
    ASSERT_EQ(fine.size(), 40u * 20u);
    EXPECT_NEAR(fine.front().x, 100, 1e-6) << "one step in from the left";
    EXPECT_NEAR(fine.front().y, 50, 1e-6);
    EXPECT_NEAR(fine.back().x, 4000, 1e-6) << "the last on the right edge";
    EXPECT_NEAR(fine.back().y, 1000, 1e-6);
    EXPECT_EQ(WarpEditTool::GridPoints(mesh, WarpEditTool::kGridCoarse).size(), 20u * 10u);
}

TEST(WarpEditTool, TheMeshIsReachedThroughUnfilledObjectsAboveTheWarpButNotFilledOnes)
{
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled" : "unfilled");
        WarpToolScene s;
        // A shape over the middle of the warp, clear of the mesh's junctions and curves.
        auto* cover = new QuickShape();
        cover->InitialiseInRect(CRect(s.OnSpread({300, 250}), s.OnSpread({400, 350})));
        if (filled)
            cover->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
        else
            cover->SetBrushFill(OrvelGDI::CFillNone());
        s.spread->GetTopLayer()->AppendChild(cover);
        s.d.view->OnMouseMove(0, {350, 300});
        EXPECT_EQ(s.tool->GetDragMode() == WarpEditTool::kOnMesh, !filled);
    }
}

TEST(WarpEditTool, DeleteTakesTheSelectedJunctionsLineOutAsOneStep)
{
    WarpToolScene s;
    // A line to take out again.
    const CPoint a = s.Junction(0, 0), b = s.Junction(0, 1);
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    const CPoint onCurve((a.x + b.x) / 2, a.y);
    s.d.view->OnMouseMove(0, onCurve);
    s.d.view->OnLButtonDown(1, onCurve);
    s.d.view->OnLButtonUp(0, onCurve);
    s.tool->DoCommand(WarpEditTool::kCmdAddNode);
    ASSERT_EQ(s.warp->GetMesh()->GetNet().GetColumns(), 2);
    const OrvelGDI::CWarpMesh withLine = *s.warp->GetMesh();
    const CPoint middle = s.Junction(0, 1);
    s.d.view->OnMouseMove(0, middle);
    s.d.view->OnLButtonDown(1, middle);
    s.d.view->OnLButtonUp(0, middle);
    ASSERT_TRUE(s.tool->GetEditor().IsSelected(0, 1));
    s.d.view->OnKeyDown(0x2E, 1, 0);
    EXPECT_EQ(s.warp->GetMesh()->GetNet().GetColumns(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Delete Mesh Node(s)");
    s.Stack().Undo();
    EXPECT_TRUE(*s.warp->GetMesh() == withLine);
}
