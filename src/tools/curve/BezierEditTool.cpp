#include "tools/curve/BezierEditTool.h"

#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/IToolWindow.h"

VT_IMPLEMENT_DYNAMIC(BezierEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(BezierEditTool, SelectTool)
    VT_ON_COMMAND(PolyCurveEditor::kCmdClear, OnClear)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdSymmetricNode, OnNodeCommand)
    VT_ON_UPDATE_COMMAND_UI_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdSymmetricNode,
                                  OnUpdateNodeCommand)
VT_END_MESSAGE_MAP()

BezierEditTool::BezierEditTool() = default;

BezierEditTool::~BezierEditTool() = default;

bool BezierEditTool::IsShiftDown() const { return Window().IsKeyDown(0x10); }

bool BezierEditTool::GetCursor(int& cursor)
{
    if (m_dragMode == kCurveEditMode && GetCursorId(cursor))
        return true;
    return SelectTool::GetCursor(cursor);
}

bool BezierEditTool::GetStatusText(std::wstring& text)
{
    if (IsEngaged())
        return PolyCurveEditor::GetStatusText(text);
    return SelectTool::GetStatusText(text);
}

void BezierEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (!PolyCurveEditor::OnKeyDown(key, IsShiftDown(), IsGroupSelectMode()))
        SelectTool::OnKeyDown(key, repeat, flags);
}

void BezierEditTool::CancelEdit()
{
    if (!CancelInOwner())
        SelectTool::CancelEdit();
}

void BezierEditTool::Activate()
{
    Attach(this);
    SelectTool::Activate();
}

void BezierEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    // The selection's frame and handles go first, so that they never hide a node.
    if (!IsCreating())
        SelectTool::DrawFeedbackShapes(rc, erase);
    PolyCurveEditor::DrawFeedback(&rc, erase);
}

void BezierEditTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode == kCurveEditMode && PolyCurveEditor::DrawDragFeedback(&rc, erase))
        return;
    SelectTool::DrawDragShapes(rc, erase);
}

void BezierEditTool::SnapStartPoint(CPoint& point)
{
    if (m_dragMode == kCurveEditMode)
        GetSnapReference(point);
    else
        SelectTool::SnapStartPoint(point);
}

void BezierEditTool::SnapDragPoint(CPoint& point)
{
    if (m_dragMode == kCurveEditMode)
        ConstrainDragPoint(point, IsShiftDown());
    else
        SelectTool::SnapDragPoint(point);
}

void BezierEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (PolyCurveEditor::OnButtonDown(flags, point))
        BeginDrag(kCurveEditMode, flags, point);
    else
        SelectTool::OnButtonDown(flags, point);
}

int BezierEditTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode == kCurveEditMode && PolyCurveEditor::OnDragStart())
        return 0;
    return SelectTool::OnDragStart(flags);
}

void BezierEditTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode == kCurveEditMode && PolyCurveEditor::OnDragMove())
        return;
    SelectTool::OnDragMove(flags);
}

int BezierEditTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode == kCurveEditMode && PolyCurveEditor::OnDragEnd())
        return 0;
    return SelectTool::OnDragEnd(flags);
}

void BezierEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kModeRotateHandle)
        SelectTool::OnDoubleClick(flags, paper);
    else
        PolyCurveEditor::OnDoubleClick(paper);
}

bool BezierEditTool::HitTest(CPoint client, uint32_t flags)
{
    if (PolyCurveEditor::UpdateHover(client)) {
        m_dragMode = kCurveEditMode;
        return true;
    }
    return SelectTool::HitTest(client, flags);
}

int BezierEditTool::GetColourTarget() const
{
    Selection* selection = GetSelection();
    auto* curve = dynamic_cast<PolyCurveObject*>(selection ? selection->GetSingleObject() : nullptr);
    return curve && curve->GetCurve().IsClosed() ? 0 : 2;
}

void BezierEditTool::OnNodeCommand(uint32_t id) { RunCommand(id); }

void BezierEditTool::OnUpdateNodeCommand(CCmdUI* ui) { UpdateCommand(ui); }

void BezierEditTool::OnClear() { RunCommand(kCmdClear); }
