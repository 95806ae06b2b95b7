#include "tools/shapes/QShapeEditTool.h"

#include "document/Selection.h"
#include "objects/shapes/QuickShape.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/shapes/QuickShapeEdits.h"

VT_IMPLEMENT_DYNCREATE(QShapeEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(QShapeEditTool, SelectTool)
    VT_ON_COMMAND(QShapeEditTool::kCmdResetParameters, OnResetParameters)
    VT_ON_COMMAND(QShapeEditTool::kCmdLockGeometry, OnLockGeometry)
    VT_ON_UPDATE_COMMAND_UI(QShapeEditTool::kCmdLockGeometry, OnUpdateLockGeometry)
VT_END_MESSAGE_MAP()

QShapeEditTool::QShapeEditTool() = default;
QShapeEditTool::~QShapeEditTool() = default;

QuickShape* QShapeEditTool::GetShape() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<QuickShape*>(selection->GetSingleObject()) : nullptr;
}

QuickShapeHandleDrag::Target QShapeEditTool::GetTarget() const
{
    QuickShape* shape = GetShape();
    return shape ? QuickShapeHandleDrag::Target{shape, &shape->GetQuickShape()} : QuickShapeHandleDrag::Target{};
}

int QShapeEditTool::GetObjectBarMargin() const { return QuickShapeHandleDrag::ObjectBarMargin(GetTarget()); }

bool QShapeEditTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = kModeNone;
    if (m_handles.Hit(GetTarget(), client) >= 0) {
        m_dragMode = kHitHandle;
        return true;
    }
    return SelectTool::HitTest(client, flags);
}

bool QShapeEditTool::GetCursor(int& cursor)
{
    if (m_dragMode == kHitHandle) {
        cursor = kCursorHandle;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool QShapeEditTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode != kHitHandle || !GetTarget())
        return SelectTool::GetStatusText(text);
    text = m_handles.StatusText(GetTarget());
    return true;
}

void QShapeEditTool::Activate()
{
    SelectTool::Activate();
    SetGroupSelectMode(true, false);
}

void QShapeEditTool::AddContextBarControls()
{
    for (uint32_t id : {kCmdResetParameters, 0u, 40982u, 40983u, 40981u})
        UpdateContextBarControl(id);
    QuickShape* shape = GetShape();
    if (!shape)
        return;
    const O2DQuickShape& library = shape->GetQuickShape();
    // A label and a number box per adjustment (up to four), then the lock.
    const int count = std::min(library.GetParamCount(), 4);
    if (count > 0)
        UpdateContextBarControl(0);
    for (int i = 0; i < count; ++i) {
        UpdateContextBarControl(34154u + uint32_t(i));
        UpdateContextBarControl(34150u + uint32_t(i));
    }
    if (library.CanLockRadii()) {
        UpdateContextBarControl(0);
        UpdateContextBarControl(kCmdLockGeometry);
    }
}

void QShapeEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode == kHitHandle) {
        BeginDrag(kHitHandle, flags, point);
        return;
    }
    SelectTool::OnButtonDown(flags, point);
}

int QShapeEditTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode != kHitHandle || !GetTarget())
        return SelectTool::OnDragStart(flags);
    m_handles.Begin(GetTarget());
    return 0;
}

void QShapeEditTool::OnDragMove(uint32_t flags)
{
    QuickShape* shape = GetShape();
    if (m_dragMode != kHitHandle || !shape) {
        SelectTool::OnDragMove(flags);
        return;
    }
    m_handles.Move(GetTarget(), [shape](int i, const O2DQuickShapeParam& p) { shape->SetShapeParam(i, p); });
}

int QShapeEditTool::OnDragEnd(uint32_t flags)
{
    Selection* selection = GetSelection();
    if (m_dragMode != kHitHandle || !selection || !m_handles.Commit(*selection, GetTarget(), QuickShapeEdits::kEditQuickShape))
        return SelectTool::OnDragEnd(flags);
    return 0;
}

void QShapeEditTool::CancelEdit()
{
    if (m_dragging && m_dragMode == kHitHandle && m_handles.Cancel(GetTarget())) {
        AbortDrag();
        m_dragMode = kModeNone;
        UpdateCursor();
        return;
    }
    SelectTool::CancelEdit();
}

void QShapeEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kHitHandle) {
        OnResetParameters();
        return;
    }
    SelectTool::OnDoubleClick(flags, paper);
}

void QShapeEditTool::OnResetParameters()
{
    QuickShape* shape = GetShape();
    Selection* selection = GetSelection();
    if (shape && selection)
        QuickShapeEdits::ResetParameters(*selection, *shape);
}

void QShapeEditTool::OnLockGeometry()
{
    QuickShape* shape = GetShape();
    Selection* selection = GetSelection();
    if (shape && selection)
        QuickShapeEdits::ToggleLock(*selection, *shape);
}

void QShapeEditTool::OnUpdateLockGeometry(CCmdUI* ui)
{
    QuickShape* shape = GetShape();
    ui->Enable(shape && shape->GetQuickShape().CanLockRadii());
    ui->SetCheck(shape && shape->GetQuickShape().GetLockRadii() ? 1 : 0);
}

void QShapeEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!erase)
        m_handles.Draw(rc, GetTarget());
    SelectTool::DrawFeedbackShapes(rc, erase);
}
