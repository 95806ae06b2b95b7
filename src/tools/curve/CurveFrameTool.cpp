#include "tools/curve/CurveFrameTool.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/CurveFrameCmd.h"
#include "document/Selection.h"
#include "objects/text/CurveFrame.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/IToolWindow.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(CurveFrameTool, FrameEditTool)

VT_BEGIN_MESSAGE_MAP(CurveFrameTool, FrameEditTool)
    VT_ON_COMMAND(PolyCurveEditor::kCmdClear, OnClear)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdSymmetricNode, OnNodeCommand)
    // Fit Curves has no rule of its own here: the view's routing decides.
    VT_ON_UPDATE_COMMAND_UI_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdCloseCurve, OnUpdateNodeCommand)
    VT_ON_UPDATE_COMMAND_UI_RANGE(PolyCurveEditor::kCmdConvertToLines, PolyCurveEditor::kCmdSymmetricNode,
                                  OnUpdateNodeCommand)
VT_END_MESSAGE_MAP()

CurveFrameTool::CurveFrameTool() = default;

CurveFrameTool::~CurveFrameTool() = default;

bool CurveFrameTool::IsShiftDown() const { return Window().IsKeyDown(0x10); }

CurveFrame* CurveFrameTool::GetCurveFrame() const
{
    Selection* selection = GetSelection();
    return dynamic_cast<CurveFrame*>(selection ? selection->GetSingleObject() : nullptr);
}

DrawObject* CurveFrameTool::GetEditedObject() { return GetCurveFrame(); }

bool CurveFrameTool::GetCurve(O2DPolyCurve& curve)
{
    const CurveFrame* frame = GetCurveFrame();
    if (!frame)
        return false;
    curve = frame->GetCurve();
    return true;
}

void CurveFrameTool::CommitCurve(int reason, const O2DPolyCurve& curve)
{
    Selection* selection = GetSelection();
    if (!selection || !GetCurveFrame())
        return;
    // The frame moves with its outline's box: the command keeps its place.
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new CurveFrameCmd(reason, curve)), *selection, true);
}

void CurveFrameTool::InvalidateSelectionArea()
{
    if (KendrelView* view = GetView())
        view->InvalidateObjects(GetSelection());
}

void CurveFrameTool::BeginTextEditing()
{
    if (IsTextEditActive())
        return;
    ClearSelection();
    InvalidateSelectionArea();
    SetTextEditing(true);
    FrameEditTool::OnShowFeedback();
    UpdateContextBar(true);
}

void CurveFrameTool::EndTextEditing()
{
    if (!IsTextEditActive())
        return;
    TextEditTool::OnHideFeedback();
    SetTextEditing(false);
    UpdateContextBar(true);
}

// --- Tool ---

bool CurveFrameTool::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    if (!IsTextEditActive() && SelectTool::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return true;
    return FrameEditTool::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CurveFrameTool::GetCursor(int& cursor)
{
    if (!IsEditingCurve())
        return FrameEditTool::GetCursor(cursor);
    if (!GetCursorId(cursor))
        cursor = kCursorArrow;
    return true;
}

bool CurveFrameTool::GetStatusText(std::wstring& text)
{
    if (IsEngaged())
        return PolyCurveEditor::GetStatusText(text);
    return FrameEditTool::GetStatusText(text);
}

void CurveFrameTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (IsTextEditActive())
        TextEditTool::OnKeyDown(key, repeat, flags);
    else if (IsGroupSelectMode())
        SelectTool::OnKeyDown(key, repeat, flags);
    else
        PolyCurveEditor::OnKeyDown(key, IsShiftDown(), false);
}

void CurveFrameTool::CancelEdit()
{
    if (IsEditingCurve()) {
        PolyCurveEditor::Cancel();
        m_dragMode = kCurveEdit;
        MouseTool::DrawFeedback();
    } else {
        TextEditTool::CancelEdit();
    }
    if (m_dragMode > kLastFrameMode) {
        // The selection tool's cancel ends a running drag, or drops the selection.
        TextEditTool::OnShowFeedback();
        InvalidateSelectionArea();
        m_dragMode = kModeNone;
        SelectTool::CancelEdit();
        UpdateCursor();
    }
}

void CurveFrameTool::Activate()
{
    Attach(this);
    FrameEditTool::Activate();
}

void CurveFrameTool::AddContextBarControls()
{
    if (IsTextEditActive()) {
        FrameEditTool::AddContextBarControls();
        return;
    }
    // 0 starts a group.
    for (uint32_t id : {40265u, 40269u, 0u, 40266u, 40270u, 0u, 40275u, 40272u, 40274u, 40276u, 40273u, 0u, 40268u,
                        40267u, 40271u})
        UpdateContextBarControl(id);
}

void CurveFrameTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    PolyCurveEditor::DrawFeedback(&rc, erase);
    TextEditTool::DrawFeedbackShapes(rc, erase);
}

void CurveFrameTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    FrameEditTool::DrawDragShapes(rc, erase);
    if (m_dragMode == kCurveEditDrag)
        PolyCurveEditor::DrawDragFeedback(&rc, erase);
}

// The frame's own drags keep the selection tool's snapping.
void CurveFrameTool::SnapStartPoint(CPoint& point)
{
    if (IsEditingCurve())
        GetSnapReference(point);
    else
        FrameEditTool::SnapStartPoint(point);
}

void CurveFrameTool::SnapDragPoint(CPoint& point)
{
    if (IsEditingCurve())
        ConstrainDragPoint(point, IsShiftDown());
    else
        FrameEditTool::SnapDragPoint(point);
}

void CurveFrameTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (!IsEditingCurve() || !PolyCurveEditor::OnButtonDown(flags, point)) {
        FrameEditTool::OnButtonDown(flags, point);
        return;
    }
    SetGroupSelectMode(false, true);
    BeginDrag(kCurveEdit, flags, point);
}

int CurveFrameTool::OnDragStart(uint32_t flags)
{
    if (IsEditingCurve()) {
        EndTextEditing();
        InvalidateSelectionArea();
        PolyCurveEditor::OnDragStart();
        m_dragMode = kCurveEditDrag;
        return 0;
    }
    if (m_dragMode == kOverText) {
        if (IsGroupSelectMode())
            SetGroupSelectMode(false, true);
        BeginTextEditing();
    }
    SetTextEditing(true);
    return FrameEditTool::OnDragStart(flags);
}

void CurveFrameTool::OnDragMove(uint32_t flags)
{
    if (IsEditingCurve())
        PolyCurveEditor::OnDragMove();
    else
        FrameEditTool::OnDragMove(flags);
}

int CurveFrameTool::OnDragEnd(uint32_t flags)
{
    if (!IsEditingCurve())
        return FrameEditTool::OnDragEnd(flags);
    PolyCurveEditor::OnDragEnd();
    m_dragMode = kCurveEdit;
    return 0;
}

void CurveFrameTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kModeRotateHandle)
        SelectTool::OnDoubleClick(flags, paper);
    else if (m_dragMode == kCurveEdit)
        PolyCurveEditor::OnDoubleClick(paper);
    else
        FrameEditTool::OnDoubleClick(flags, paper);
}

bool CurveFrameTool::HitTest(CPoint client, uint32_t flags)
{
    if (PolyCurveEditor::UpdateHover(client)) {
        m_dragMode = kCurveEdit;
        return true;
    }
    return FrameEditTool::HitTest(client, flags);
}

void CurveFrameTool::OnNodeCommand(uint32_t id) { RunCommand(id); }

void CurveFrameTool::OnUpdateNodeCommand(CCmdUI* ui) { UpdateCommand(ui); }

void CurveFrameTool::OnClear() { RunCommand(kCmdClear); }
