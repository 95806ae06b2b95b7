#include "tools/shapes/QSTextTool.h"

#include "document/Selection.h"
#include "objects/text/ShapedFrame.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/shapes/QShapeEditTool.h"
#include "tools/shapes/QuickShapeEdits.h"

VT_IMPLEMENT_DYNCREATE(QSTextTool, FrameEditTool)

VT_BEGIN_MESSAGE_MAP(QSTextTool, FrameEditTool)
    VT_ON_COMMAND(QShapeEditTool::kCmdLockGeometry, OnLockGeometry)
    VT_ON_UPDATE_COMMAND_UI(QShapeEditTool::kCmdLockGeometry, OnUpdateLockGeometry)
VT_END_MESSAGE_MAP()

QSTextTool::QSTextTool() = default;
QSTextTool::~QSTextTool() = default;

ShapedFrame* QSTextTool::GetShapedFrame() const
{
    auto* frame = dynamic_cast<ShapedFrame*>(GetSelectedFrame());
    return frame && frame->GetShape() ? frame : nullptr;
}

QuickShapeHandleDrag::Target QSTextTool::GetTarget() const
{
    ShapedFrame* frame = GetShapedFrame();
    return frame ? QuickShapeHandleDrag::Target{frame, frame->GetShape()} : QuickShapeHandleDrag::Target{};
}

int QSTextTool::GetObjectBarMargin() const { return QuickShapeHandleDrag::ObjectBarMargin(GetTarget()); }

bool QSTextTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = kModeNone;
    if (m_handles.Hit(GetTarget(), client) >= 0) {
        m_dragMode = kHitHandle;
        return true;
    }
    return FrameEditTool::HitTest(client, flags);
}

bool QSTextTool::GetCursor(int& cursor)
{
    if (m_dragMode == kHitHandle) {
        cursor = QShapeEditTool::kCursorHandle;
        return true;
    }
    return FrameEditTool::GetCursor(cursor);
}

bool QSTextTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode != kHitHandle || !GetTarget())
        return FrameEditTool::GetStatusText(text);
    text = m_handles.StatusText(GetTarget());
    return true;
}

void QSTextTool::CancelEdit()
{
    if (m_dragging && m_dragMode == kHitHandle && m_handles.Cancel(GetTarget())) {
        AbortDrag();
        m_dragMode = kModeNone;
        UpdateCursor();
        return;
    }
    FrameEditTool::CancelEdit();
}

void QSTextTool::AddContextBarControls()
{
    FrameEditTool::AddContextBarControls();
    ShapedFrame* frame = GetShapedFrame();
    if (frame && frame->GetShape()->CanLockRadii()) {
        UpdateContextBarControl(0);
        UpdateContextBarControl(QShapeEditTool::kCmdLockGeometry);
    }
}

void QSTextTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!erase)
        m_handles.Draw(rc, GetTarget());
    FrameEditTool::DrawFeedbackShapes(rc, erase);
}

void QSTextTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode == kHitHandle && GetTarget()) {
        if (!erase)
            m_handles.Draw(rc, GetTarget(), m_handles.GetHandle());
        return;
    }
    FrameEditTool::DrawDragShapes(rc, erase);
}

void QSTextTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kHitHandle) {
        BeginDrag(kHitHandle, flags, point);
        return;
    }
    FrameEditTool::OnButtonDown(flags, point);
}

int QSTextTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode != kHitHandle || !GetTarget())
        return FrameEditTool::OnDragStart(flags);
    m_handles.Begin(GetTarget());
    return 0;
}

void QSTextTool::OnDragMove(uint32_t flags)
{
    ShapedFrame* frame = GetShapedFrame();
    if (m_dragMode != kHitHandle || !frame) {
        FrameEditTool::OnDragMove(flags);
        return;
    }
    // The frame re-lays its text out in the new outline as the handle moves.
    if (m_handles.Move(GetTarget(), [frame](int i, const O2DQuickShapeParam& p) { frame->SetShapeParam(i, p); }))
        InvalidateEditedText();
}

int QSTextTool::OnDragEnd(uint32_t flags)
{
    Selection* selection = GetSelection();
    if (m_dragMode != kHitHandle || !selection
        || !m_handles.Commit(*selection, GetTarget(), QuickShapeEdits::kEditShapedFrame))
        return FrameEditTool::OnDragEnd(flags);
    return 0;
}

void QSTextTool::OnLockGeometry()
{
    ShapedFrame* frame = GetShapedFrame();
    Selection* selection = GetSelection();
    if (frame && selection)
        QuickShapeEdits::ToggleLock(*selection, *frame);
}

void QSTextTool::OnUpdateLockGeometry(CCmdUI* ui)
{
    ShapedFrame* frame = GetShapedFrame();
    ui->Enable(frame && frame->GetShape()->CanLockRadii());
    ui->SetCheck(frame && frame->GetShape()->GetLockRadii() ? 1 : 0);
}
