#include "tools/connector/ConnectorMarks.h"

#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"

#include <algorithm>
#include <cmath>

namespace ConnectorMarks {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF;

double LogicalPixel(const OrvelGDI::CRenderContext& rc) { return std::max(1.0, rc.OneLogicalPixel()); }

} // namespace

CRect MarkRect(const OrvelGDI::CRenderContext& rc, CPoint at)
{
    const auto half = static_cast<int32_t>(std::lround(ConnectorEditor::kMarkHalfSide * LogicalPixel(rc)));
    return CRect(at.x - half, at.y - half, at.x + half, at.y + half);
}

void Draw(OrvelGDI::CRenderContext& rc, const std::vector<ConnectorEditor::Mark>& marks,
          const std::function<uint32_t(const DrawObject*)>& layerColour)
{
    const double pixel = LogicalPixel(rc);
    for (const ConnectorEditor::Mark& mark : marks) {
        using Kind = ConnectorEditor::MarkKind;
        const bool hovered = mark.kind == Kind::HoveredPort;
        const uint32_t outline = hovered ? kRed : mark.kind == Kind::Port ? layerColour(mark.object) : kBlack;
        // A hovered port has no outline: its pen is its fill.
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(outline), pixel));
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(hovered ? kRed : kWhite)));
        const CRect r = MarkRect(rc, mark.at);
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        rc.PopBrush();
        rc.PopPen();
    }
}

void DrawCurve(OrvelGDI::CRenderContext& rc, const O2DCurve& curve, uint32_t colour)
{
    std::vector<O2DDblPoint> points;
    for (size_t i = 0; i < curve.GetPointCount(); ++i)
        points.emplace_back(curve.GetPoint(i).x, curve.GetPoint(i).y);
    if (points.size() < 2)
        return;
    const size_t count = points.size();
    rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(colour), LogicalPixel(rc)));
    rc.PolyPolyline(points.data(), &count, 1);
    rc.PopPen();
}

std::vector<ConnectorEditor::Mark> Collect(const ConnectorEditor& editor, ConnectorObject* selected,
                                           const IConnectorEndSnapper& snapper, bool segmentHandles)
{
    std::vector<ConnectorEditor::Mark> marks;
    const auto toView = [&](DrawObject& o) { return snapper.GetObjectToViewTransform(o); };
    if (selected)
        marks = ConnectorEditor::EndMarks(selected, toView(*selected));
    for (const ConnectorEditor::Mark& m : editor.PortMarks(toView))
        marks.push_back(m);
    if (selected && segmentHandles) {
        const O2DLtGeneral t = toView(*selected);
        for (CPoint handle : selected->GetSegmentHandles())
            marks.push_back({t.Applied(handle), ConnectorEditor::MarkKind::SegmentHandle, nullptr});
    }
    return marks;
}

void DrawWorking(OrvelGDI::CRenderContext& rc, bool erase, KendrelView* view, const O2DCurve* working,
                 uint32_t colour)
{
    if (erase) {
        if (view)
            ToolView::Invalidate(view);
        return;
    }
    if (working)
        DrawCurve(rc, *working, colour);
}

} // namespace ConnectorMarks
