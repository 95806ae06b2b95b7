// The curved text frame's edit tool on a page view driven by synthetic
// events: node drags and node commands as undo steps that keep the frame
// in place, the hand-over between text editing and outline editing, keys,
// Esc and double-clicks.
#include "../textedit/TextEditScene.h"

#include "objects/text/CurveFrame.h"
#include "platform/classlib/CRuntimeClass.h"
#include "tools/curve/CurveFrameTool.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

// A square curved frame with text, beside the plain frame of the scene, selected.
struct CurveFrameScene : TextEditScene {
    CurveFrameScene() : TextEditScene(L"Plain")
    {
        AfxClassInit(CurveFrameTool::GetThisClass());
        O2DPolyCurve outline;
        O2DCurve& c = outline.AddNew();
        c.StartCurve(OnSpread({580, 100}));
        for (CPoint p : {CPoint(780, 100), CPoint(780, 300), CPoint(580, 300)})
            c.AddLine(OnSpread(p));
        c.AddClose();
        curved = new CurveFrame();
        // At the spread's origin: setting the outline moves the frame onto it.
        curved->InitialiseInRect(CRect(CPoint(0, 0), outline.GetBBox().Size()));
        spread->GetTopLayer()->AppendChild(curved);
        curved->GetOrCreateLayout();
        curved->SetText(L"Text along\nthe curved frame\nand a third line");
        curved->SetCurve(&outline, false);
        Root()->FullUpdate();
        d.view->SelectObject(curved, true);
        Stack().Clear();
    }
    CurveFrameTool* Current() const { return dynamic_cast<CurveFrameTool*>(d.view->GetTool()); }
    // A node of the outline in client pixels.
    CPoint Node(size_t i) const
    {
        const CPoint inSpread = curved->GetTotalTransform().Applied(curved->GetCurve()[0].GetPoint(i));
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(inSpread));
    }
    size_t NodeCount() const { return curved->GetCurve()[0].GetPointCount(); }
    void DragThrough(std::initializer_list<CPoint> points, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kDragStarted;
        d.view->OnMouseMove(flags, *points.begin());
        d.Drag(points, flags);
        d.window.dragStart = IToolWindow::kNoDragStart;
    }
    std::vector<PolyCurveEditor::HandleIndex> SelectedNodes() const { return Current()->GetSelectedHandles(); }
    bool Command(uint32_t id) { return d.view->OnCmdMsg(id, CN_COMMAND, nullptr); }

    CurveFrame* curved = nullptr;
};

} // namespace

TEST(CurveFrameTool, IsTheCurvedFramesEditToolAndTheOutlineTakesTheHover)
{
    CurveFrameScene s;
    CurveFrameTool* tool = s.Current();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsTextEditActive());
    ASSERT_EQ(s.Node(2), CPoint(780, 300));

    s.d.view->OnMouseMove(0, s.Node(1));
    EXPECT_EQ(tool->GetDragMode(), CurveFrameTool::kCurveEdit);
    EXPECT_TRUE(tool->IsEditingCurve());
    int cursor = -1;
    ASSERT_TRUE(tool->GetCursor(cursor));
    EXPECT_EQ(cursor, PolyCurveEditor::kCursorNode);
    std::wstring status;
    ASSERT_TRUE(tool->GetStatusText(status));
    EXPECT_NE(status.find(L"|Drag| to move handle."), std::wstring::npos) << status;

    // Inside the frame, away from the outline, the frame edit tool decides.
    s.d.view->OnMouseMove(0, {680, 200});
    EXPECT_FALSE(tool->IsEditingCurve());
    ASSERT_TRUE(tool->GetStatusText(status));
    EXPECT_EQ(status.find(L"|Drag| to move handle."), std::wstring::npos) << status;
}

TEST(CurveFrameTool, DraggingANodeLeavesTextEditingAndIsOneUndoStepThatKeepsTheFramesPlace)
{
    CurveFrameScene s;
    const O2DPolyCurve before = s.curved->GetCurve();
    const CRect placed = s.curved->GetSpreadBounds();
    const CPoint fixed = s.Node(0);
    s.DragThrough({s.Node(2), {790, 330}, {800, 360}});

    CurveFrameTool* tool = s.Current();
    ASSERT_EQ(tool, s.d.view->GetTool()) << "the tool stays current";
    EXPECT_FALSE(tool->IsTextEditActive());
    EXPECT_EQ(tool->GetDragMode(), CurveFrameTool::kCurveEdit);
    EXPECT_EQ(s.Node(2), CPoint(800, 360)) << "the node lands on the mouse";
    EXPECT_EQ(s.Node(0), fixed) << "the other nodes stay where they were on the page";
    EXPECT_NE(s.curved->GetSpreadBounds(), placed);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Curve Nodes");

    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.curved->GetCurve().GetBBox(), before.GetBBox());
    EXPECT_EQ(s.curved->GetSpreadBounds(), placed);
    EXPECT_EQ(s.Node(2), CPoint(780, 300));
}

TEST(CurveFrameTool, KeysGoToTheNodesOnlyWhileNoTextIsEdited)
{
    CurveFrameScene s;
    // A plain Tab while typing belongs to the text.
    s.Key(PolyCurveEditor::kKeyTab);
    EXPECT_TRUE(s.SelectedNodes().empty());
    EXPECT_EQ(s.NodeCount(), 5u);

    s.DragThrough({s.Node(1), {790, 110}});
    s.Stack().Clear();
    ASSERT_EQ(s.SelectedNodes().size(), 1u);
    EXPECT_EQ(s.SelectedNodes()[0].point, 1);
    s.Key(PolyCurveEditor::kKeyTab);
    ASSERT_EQ(s.SelectedNodes().size(), 1u);
    EXPECT_EQ(s.SelectedNodes()[0].point, 2);
    s.d.window.keys.insert(0x10);
    s.Key(PolyCurveEditor::kKeyTab, kShiftFlag);
    s.d.window.keys.erase(0x10);
    EXPECT_EQ(s.SelectedNodes()[0].point, 1);

    const CPoint removed = s.Node(1);
    s.Key(PolyCurveEditor::kKeyDelete);
    EXPECT_EQ(s.NodeCount(), 4u);
    for (size_t i = 0; i < s.NodeCount(); ++i)
        EXPECT_NE(s.Node(i), removed) << i;
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Delete Curve Node");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.NodeCount(), 5u);
    EXPECT_EQ(s.Node(1), removed);

    // With the whole frame selected as an object the selection tool has the keys.
    s.Current()->SetGroupSelectMode(true, false);
    s.Current()->SelectHandle(0, {2, 0});
    s.Key(PolyCurveEditor::kKeyTab);
    EXPECT_EQ(s.SelectedNodes()[0].point, 2);
}

TEST(CurveFrameTool, ADragFromTheTextReturnsToTextEditingAndDropsTheNodeSelection)
{
    CurveFrameScene s;
    s.DragThrough({s.Node(3), {570, 310}});
    ASSERT_FALSE(s.SelectedNodes().empty());
    ASSERT_FALSE(s.Current()->IsTextEditActive());

    const size_t steps = size_t(s.Stack().GetSize());
    // Within the second line, clear of the outline.
    s.DragThrough({s.At(12, 0, s.curved), s.At(16, 0, s.curved)});
    CurveFrameTool* tool = s.Current();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsTextEditActive());
    EXPECT_TRUE(s.SelectedNodes().empty());
    const Story::CSelection::Range range = tool->GetTextSelection()->GetRanges().back();
    EXPECT_EQ(range.from, 12u);
    EXPECT_EQ(range.to, 16u);
    EXPECT_EQ(size_t(s.Stack().GetSize()), steps) << "selecting text changes nothing";
}

TEST(CurveFrameTool, EscapeDuringANodeDragLeavesTheOutlineAsItWas)
{
    CurveFrameScene s;
    const O2DPolyCurve before = s.curved->GetCurve();
    const CRect placed = s.curved->GetSpreadBounds();
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.view->OnMouseMove(0, s.Node(2));
    s.d.view->OnLButtonDown(1, s.Node(2));
    s.d.view->OnMouseMove(1, {720, 380});
    CurveFrameTool* tool = s.Current();
    EXPECT_EQ(tool->GetDragMode(), CurveFrameTool::kCurveEditDrag);
    tool->CancelEdit();
    EXPECT_EQ(tool->GetDragMode(), 0);
    EXPECT_FALSE(tool->IsDragging());
    s.d.view->OnLButtonUp(0, {720, 380});
    EXPECT_EQ(s.curved->GetCurve(), before);
    EXPECT_EQ(s.curved->GetSpreadBounds(), placed);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_FALSE(tool->IsFeedbackHidden()) << "hides and shows balance";
}

TEST(CurveFrameTool, NodeCommandsAndDoubleClicksEditTheOutlineInOneStep)
{
    CurveFrameScene s;
    // A double-click on a segment inserts a node there.
    const CPoint onSegment{680, 100};
    s.d.view->OnMouseMove(0, onSegment);
    ASSERT_TRUE(s.Current()->IsEditingCurve());
    s.d.view->OnLButtonDblClk(1, onSegment);
    ASSERT_EQ(s.NodeCount(), 6u);
    EXPECT_EQ(s.Node(1).x, 680);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Curve Node");

    // Commands reach the tool through the view's routing.
    s.DragThrough({s.Node(1), {680, 90}});
    ASSERT_EQ(s.SelectedNodes().size(), 1u);
    const int steps = s.Stack().GetSize();
    EXPECT_TRUE(s.Command(PolyCurveEditor::kCmdDeleteNode));
    EXPECT_EQ(s.NodeCount(), 5u);
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    EXPECT_TRUE(s.Command(PolyCurveEditor::kCmdReverseCurve));
    EXPECT_EQ(s.Stack().GetSize(), steps + 2);
    ASSERT_TRUE(s.Stack().Undo());
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.NodeCount(), 6u);
}

TEST(CurveFrameTool, ClearDeletesSelectedTextWhileTypingAndTheSelectedNodesWhileTheOutlineIsEdited)
{
    CurveFrameScene s;
    const std::wstring text = s.curved->GetStory(0)->GetText();
    // Clear of the outline's left edge.
    s.DragThrough({s.At(16, 0, s.curved), s.At(20, 0, s.curved)});
    ASSERT_TRUE(s.Current()->IsTextEditActive());
    EXPECT_TRUE(s.Command(PolyCurveEditor::kCmdClear));
    const std::wstring shortened = text.substr(0, 16) + text.substr(20);
    EXPECT_EQ(s.curved->GetStory(0)->GetText(), shortened);
    EXPECT_EQ(s.NodeCount(), 5u);

    s.DragThrough({s.Node(1), {790, 110}});
    ASSERT_EQ(s.SelectedNodes().size(), 1u);
    EXPECT_TRUE(s.Command(PolyCurveEditor::kCmdClear));
    EXPECT_EQ(s.NodeCount(), 4u);
    EXPECT_EQ(s.curved->GetStory(0)->GetText(), shortened) << "the text stays";
}
