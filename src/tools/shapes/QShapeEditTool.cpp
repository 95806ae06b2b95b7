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

QuickShape* QShapeEditTool::GetShape() const
{
    const Selection* selection = GetSelection();
    return selection ? dynamic_cast<QuickShape*>(selection->GetSingleObject()) : nullptr;
}

int32_t QShapeEditTool::Pixels(int count) const
{
    return std::max<int32_t>(1, ToolView::ClientToPaper(GetView(), CSize(count, count)).cx);
}

CRect QShapeEditTool::ShapeBox() const
{
    QuickShape* shape = GetShape();
    if (!shape)
        return {};
    const CSize size = shape->GetObjectSize();
    return {0, 0, size.cx, size.cy};
}

CPoint QShapeEditTool::ToShape(CPoint paper) const
{
    QuickShape* shape = GetShape();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
    if (!spread || !engine || !shape->GetTotalTransform().IsInvertible())
        return paper;
    return shape->GetTotalTransform().GetInverse().Applied(engine->GetViewToSpreadTransform(spread).Applied(paper));
}

bool QShapeEditTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = kModeNone;
    if (QuickShape* shape = GetShape()) {
        m_handle = QuickShapeHandles::HitHandle(shape->GetQuickShape(), ShapeBox(), ToShape(ToPaper(client)),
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
    QuickShape* shape = GetShape();
    if (m_dragMode != kHitHandle || !shape)
        return SelectTool::GetStatusText(text);
    const O2DQuickShape& library = shape->GetQuickShape();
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
    QuickShape* shape = GetShape();
    if (!shape)
        return;
    // A label and a number box per adjustment (up to four), then the lock.
    const int count = std::min(shape->GetParamCount(), 4);
    if (count > 0)
        UpdateContextBarControl(0);
    for (int i = 0; i < count; ++i) {
        UpdateContextBarControl(34154u + uint32_t(i));
        UpdateContextBarControl(34150u + uint32_t(i));
    }
    if (shape->GetQuickShape().CanLockRadii()) {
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
    QuickShape* shape = GetShape();
    if (m_dragMode != kHitHandle || !shape)
        return SelectTool::OnDragStart(flags);
    m_saved = std::make_unique<QuickShape>(*shape);
    return 0;
}

void QShapeEditTool::OnDragMove(uint32_t flags)
{
    QuickShape* shape = GetShape();
    if (m_dragMode != kHitHandle || !shape) {
        SelectTool::OnDragMove(flags);
        return;
    }
    O2DQuickShapeParam param = shape->GetParam(m_handle);
    const int32_t value = QuickShapeHandles::ValueAt(param, ShapeBox(), ToShape(m_dragPoint));
    if (value == param.value)
        return;
    param.value = value;
    shape->Invalidate();
    shape->SetShapeParam(m_handle, param);
    shape->Invalidate();
}

int QShapeEditTool::OnDragEnd(uint32_t flags)
{
    QuickShape* shape = GetShape();
    Selection* selection = GetSelection();
    if (m_dragMode != kHitHandle || !shape || !selection || !m_saved)
        return SelectTool::OnDragEnd(flags);
    // One step, also when the value did not change.
    QuickShapeEdits::CommitLiveEdit(*selection, *shape, *m_saved, QuickShapeEdits::kEditQuickShape);
    m_saved.reset();
    return 0;
}

void QShapeEditTool::CancelEdit()
{
    QuickShape* shape = GetShape();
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
    QuickShape* shape = GetShape();
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    auto* spread = shape ? dynamic_cast<Spread*>(shape->GetSpread()) : nullptr;
    if (spread && engine && !erase) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
        rc.PushWorldTransform(shape->GetTotalTransform());
        const double pixel = std::max(1.0, rc.OneLogicalPixel());
        const O2DQuickShape& library = shape->GetQuickShape();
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
