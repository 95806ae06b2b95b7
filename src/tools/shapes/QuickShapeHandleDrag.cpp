#include "tools/shapes/QuickShapeHandleDrag.h"

#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/MouseTool.h"
#include "tools/ToolView.h"
#include "tools/guides/DashedOutline.h"
#include "tools/shapes/QuickShapeEdits.h"
#include "tools/shapes/QuickShapeHandles.h"

#include <algorithm>

QuickShapeHandleDrag::QuickShapeHandleDrag(MouseTool& tool) : m_tool(tool) {}
QuickShapeHandleDrag::~QuickShapeHandleDrag() = default;

int32_t QuickShapeHandleDrag::Pixels(int count) const
{
    return std::max<int32_t>(1, ToolView::ClientToPaper(m_tool.GetView(), CSize(count, count)).cx);
}

CRect QuickShapeHandleDrag::Box(const Target& target)
{
    const CSize size = target.object->GetObjectSize();
    return {0, 0, size.cx, size.cy};
}

CPoint QuickShapeHandleDrag::ToObject(const Target& target, CPoint paper) const
{
    TileEngine* engine = ToolView::GetTileEngine(m_tool.GetView());
    auto* spread = dynamic_cast<Spread*>(target.object->GetSpread());
    if (!spread || !engine || !target.object->GetTotalTransform().IsInvertible())
        return paper;
    return target.object->GetTotalTransform().GetInverse().Applied(
        engine->GetViewToSpreadTransform(spread).Applied(paper));
}

int QuickShapeHandleDrag::Hit(const Target& target, CPoint client)
{
    m_handle = -1;
    if (target)
        m_handle = QuickShapeHandles::HitHandle(
            *target.shape, Box(target), ToObject(target, ToolView::ClientToPaper(m_tool.GetView(), client)),
            Pixels(QuickShapeHandles::kTrackOffset), Pixels(QuickShapeHandles::kHitSize));
    return m_handle;
}

std::wstring QuickShapeHandleDrag::StatusText(const Target& target) const
{
    if (!target || m_handle < 0)
        return {};
    return std::wstring(L"Quick ") + target.shape->GetName() + L":: " + target.shape->GetParamDescription(m_handle) +
           L". |Double-click| to reset QuickShape.";
}

void QuickShapeHandleDrag::Begin(const Target& target)
{
    m_saved = target ? EditObjectCmd::Snapshot(*target.object) : nullptr;
}

bool QuickShapeHandleDrag::Move(const Target& target, const ParamSetter& set)
{
    if (!target || !m_saved || m_handle < 0)
        return false;
    O2DQuickShapeParam param = target.shape->GetParam(m_handle);
    const int32_t value = QuickShapeHandles::ValueAt(param, Box(target), ToObject(target, m_tool.GetDragPoint()));
    if (value == param.value)
        return false;
    param.value = value;
    target.object->Invalidate();
    set(m_handle, param);
    target.object->Invalidate();
    return true;
}

bool QuickShapeHandleDrag::Commit(Selection& selection, const Target& target, const std::wstring& description)
{
    if (!target || !m_saved)
        return false;
    // One step, also when the value did not change.
    QuickShapeEdits::CommitLiveEdit(selection, *target.object, *m_saved, description);
    m_saved.reset();
    return true;
}

bool QuickShapeHandleDrag::Cancel(const Target& target)
{
    if (!target || !m_saved)
        return false;
    target.object->CopyFrom(*m_saved);
    target.object->Invalidate();
    m_saved.reset();
    return true;
}

void QuickShapeHandleDrag::Draw(OrvelGDI::CRenderContext& rc, const Target& target, int only) const
{
    TileEngine* engine = ToolView::GetTileEngine(m_tool.GetView());
    auto* spread = target ? dynamic_cast<Spread*>(target.object->GetSpread()) : nullptr;
    if (!spread || !engine)
        return;
    rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
    rc.PushWorldTransform(target.object->GetTotalTransform());
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    const O2DQuickShape& library = *target.shape;
    const CRect box = Box(target);
    const int32_t offset = Pixels(QuickShapeHandles::kTrackOffset);
    const int32_t size = Pixels(QuickShapeHandles::kHandleSize);
    const uint32_t colour = DashedOutline::FromRgb(m_tool.GetFeedbackColour(target.object));
    for (int i = 0; i < library.GetParamCount(); ++i) {
        if (!QuickShapeHandles::IsVisible(library, i) || (only >= 0 && i != only))
            continue;
        if (only < 0) {
            CPoint from, to;
            QuickShapeHandles::Track(library.GetParam(i), box, offset, from, to);
            rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), pixel));
            const O2DDblPoint line[2] = {{double(from.x), double(from.y)}, {double(to.x), double(to.y)}};
            const size_t count = 2;
            rc.PolyPolyline(line, &count, 1);
            rc.PopPen();
        }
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

int QuickShapeHandleDrag::ObjectBarMargin(const Target& target)
{
    return QuickShapeHandles::ObjectBarMargin(target ? target.shape : nullptr);
}
