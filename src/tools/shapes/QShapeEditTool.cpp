#include "tools/shapes/QShapeEditTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/guides/DashedOutline.h"
#include "tools/shapes/QuickShapeEdits.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(QShapeEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(QShapeEditTool, SelectTool)
    VT_ON_COMMAND(QShapeEditTool::kCmdResetParameters, OnResetParameters)
    VT_ON_COMMAND(QShapeEditTool::kCmdLockGeometry, OnLockGeometry)
    VT_ON_UPDATE_COMMAND_UI(QShapeEditTool::kCmdLockGeometry, OnUpdateLockGeometry)
VT_END_MESSAGE_MAP()

QShapeEditTool::QShapeEditTool() = default;
QShapeEditTool::~QShapeEditTool() = default;

DrawObject* QShapeEditTool::GetTarget() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<QuickShape*>(selection->GetSingleObject()) : nullptr;
}

const O2DQuickShape* QShapeEditTool::GetLibraryShape(DrawObject& target) const
{
    return &static_cast<QuickShape&>(target).GetQuickShape();
}

void QShapeEditTool::SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param)
{
    static_cast<QuickShape&>(target).SetShapeParam(index, param);
}

const wchar_t* QShapeEditTool::GetEditName() const { return QuickShapeEdits::kEditQuickShape; }

void QShapeEditTool::ResetTarget(Selection& selection, DrawObject& target)
{
    QuickShapeEdits::ResetParameters(selection, static_cast<QuickShape&>(target));
}

bool QShapeEditTool::ToggleTargetLock(Selection& selection, DrawObject& target)
{
    return QuickShapeEdits::ToggleLock(selection, static_cast<QuickShape&>(target));
}

int QShapeEditTool::GetObjectBarMargin() const
{
    DrawObject* target = GetTarget();
    return QuickShapeHandles::ObjectBarMargin(target ? GetLibraryShape(*target) : nullptr);
}

int32_t QShapeEditTool::Pixels(int count) const
{
    return std::max<int32_t>(1, ToolView::ClientToPaper(GetView(), CSize(count, count)).cx);
}

CRect QShapeEditTool::ShapeBox() const
{
    DrawObject* shape = GetTarget();
    if (!shape)
        return {};
    const CSize size = shape->GetObjectSize();
    return {0, 0, size.cx, size.cy};
}

CPoint QShapeEditTool::ToShape(CPoint paper) const
{
    DrawObject* shape = GetTarget();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
    if (!spread || !engine || !shape->GetTotalTransform().IsInvertible())
        return paper;
    return shape->GetTotalTransform().GetInverse().Applied(engine->GetViewToSpreadTransform(spread).Applied(paper));
}

bool QShapeEditTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = kModeNone;
    if (DrawObject* shape = GetTarget()) {
        m_handle = QuickShapeHandles::HitHandle(*GetLibraryShape(*shape), ShapeBox(), ToShape(ToPaper(client)),
                                                Pixels(QuickShapeHandles::kTrackOffset),
                                                Pixels(QuickShapeHandles::kHitSize));
        if (m_handle >= 0) {
            m_dragMode = kHitHandle;
            return true;
        }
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
    DrawObject* shape = GetTarget();
    if (m_dragMode != kHitHandle || !shape)
        return SelectTool::GetStatusText(text);
    const O2DQuickShape& library = *GetLibraryShape(*shape);
    text = std::wstring(L"Quick ") + library.GetName() + L":: " + library.GetParamDescription(m_handle) +
           L". |Double-click| to reset QuickShape.";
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
    DrawObject* shape = GetTarget();
    if (!shape)
        return;
    const O2DQuickShape& library = *GetLibraryShape(*shape);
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
    DrawObject* shape = GetTarget();
    if (m_dragMode != kHitHandle || !shape)
        return SelectTool::OnDragStart(flags);
    m_saved = shape->Duplicate();
    return 0;
}

void QShapeEditTool::OnDragMove(uint32_t flags)
{
    DrawObject* shape = GetTarget();
    if (m_dragMode != kHitHandle || !shape) {
        SelectTool::OnDragMove(flags);
        return;
    }
    O2DQuickShapeParam param = GetLibraryShape(*shape)->GetParam(m_handle);
    const int32_t value = QuickShapeHandles::ValueAt(param, ShapeBox(), ToShape(m_dragPoint));
    if (value == param.value)
        return;
    param.value = value;
    shape->Invalidate();
    SetTargetParam(*shape, m_handle, param);
    shape->Invalidate();
}

int QShapeEditTool::OnDragEnd(uint32_t flags)
{
    DrawObject* shape = GetTarget();
    Selection* selection = GetSelection();
    if (m_dragMode != kHitHandle || !shape || !selection || !m_saved)
        return SelectTool::OnDragEnd(flags);
    // One step, also when the value did not change.
    QuickShapeEdits::CommitLiveEdit(*selection, *shape, *m_saved, GetEditName());
    m_saved.reset();
    return 0;
}

void QShapeEditTool::CancelEdit()
{
    DrawObject* shape = GetTarget();
    if (m_dragging && m_dragMode == kHitHandle && shape && m_saved) {
        shape->CopyFrom(*m_saved);
        shape->Invalidate();
        AbortDrag();
        m_dragMode = kModeNone;
        m_saved.reset();
        UpdateCursor();
        return;
    }
    SelectTool::CancelEdit();
}

void QShapeEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kHitHandle && ResetsOnDoubleClick()) {
        OnResetParameters();
        return;
    }
    SelectTool::OnDoubleClick(flags, paper);
}

void QShapeEditTool::OnResetParameters()
{
    DrawObject* shape = GetTarget();
    Selection* selection = GetSelection();
    if (shape && selection)
        ResetTarget(*selection, *shape);
}

void QShapeEditTool::OnLockGeometry()
{
    DrawObject* shape = GetTarget();
    Selection* selection = GetSelection();
    if (shape && selection)
        ToggleTargetLock(*selection, *shape);
}

void QShapeEditTool::OnUpdateLockGeometry(CCmdUI* ui)
{
    DrawObject* shape = GetTarget();
    const O2DQuickShape* library = shape ? GetLibraryShape(*shape) : nullptr;
    ui->Enable(library && library->CanLockRadii());
    ui->SetCheck(library && library->GetLockRadii() ? 1 : 0);
}

void QShapeEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    DrawObject* shape = GetTarget();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
    if (spread && engine && !erase) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
        rc.PushWorldTransform(shape->GetTotalTransform());
        const double pixel = std::max(1.0, rc.OneLogicalPixel());
        const O2DQuickShape& library = *GetLibraryShape(*shape);
        const CRect box = ShapeBox();
        const int32_t offset = Pixels(QuickShapeHandles::kTrackOffset);
        const int32_t size = Pixels(QuickShapeHandles::kHandleSize);
        const uint32_t colour = DashedOutline::FromRgb(GetFeedbackColour(shape));
        for (int i = 0; i < library.GetParamCount(); ++i) {
            if (!QuickShapeHandles::IsVisible(library, i))
                continue;
            CPoint from, to;
            QuickShapeHandles::Track(library.GetParam(i), box, offset, from, to);
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), pixel));
            const O2DDblPoint line[2] = {{double(from.x), double(from.y)}, {double(to.x), double(to.y)}};
            const size_t count = 2;
            rc.PolyPolyline(line, &count, 1);
            rc.PopPen();
            const CRect handle = QuickShapeHandles::HandleRect(library.GetParam(i), box, offset, size);
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(0), pixel));
            rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0xFFFFFF)));
            rc.Ellipse(handle.left, handle.top, handle.right, handle.bottom);
            rc.PopBrush();
            rc.PopPen();
        }
        rc.PopWorldTransform();
        rc.PopWorldTransform();
    }
    SelectTool::DrawFeedbackShapes(rc, erase);
}
