// How the fill editors show themselves: handles, guide lines, the area
// they repaint and their status texts.
#include "tools/fill/FillEdit.h"

#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillGradient.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/fill/BaseFillTransEditTool.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {
enum : int { kHintObjectRendered = 8 };
constexpr uint8_t kHaloAlpha = 192;
constexpr uint32_t kWhite = 0xFFFFFF;
} // namespace

std::wstring FillEdit::StatusFrom(const StatusTexts& texts) const
{
    const auto say = [this](const StatusTexts::Text& t) { return StatusWith(t.id, t.text); };
    const int mode = ToolDragMode();
    if (mode == BaseFillTransEditTool::kModeCreate)
        return say(texts.creating);
    if (mode != BaseFillTransEditTool::kModeHandle)
        return say(texts.otherwise);
    const std::pair<StatusTexts::Text, StatusTexts::Text>* pair = nullptr;
    if (m_hovered >= 0 && size_t(m_hovered) < texts.handles.size())
        pair = &texts.handles[size_t(m_hovered)];
    else if (m_hovered >= 0 && texts.stop)
        pair = &*texts.stop;
    if (!pair)
        return {};
    return say(ToolDragging() ? pair->second : pair->first);
}

double FillEdit::PixelSize(CRenderContext& rc)
{
    return std::max(1.0, std::round(rc.OneLogicalPixel()));
}

void FillEdit::DrawHandle(CRenderContext& rc, O2DDblPoint at, const CColour& colour, int index)
{
    COLORREF rgb = colour.GetRGB() & 0xFFFFFF;
    if (IsTransparency())
        rgb = ~rgb & 0xFFFFFF; // opacities show as their inverse: opaque black draws white
    const double n = PixelSize(rc);
    const auto disc = [&](double radius) { rc.Ellipse(at.x - radius, at.y - radius, at.x + radius, at.y + radius); };
    const CRGBColour shown(rgb), white(kWhite), edit(GetEditColour());
    rc.PushPen(CGDIPen(white, n));
    rc.PushBrush(CGDIBrush(white, kHaloAlpha));
    disc(6 * n);
    rc.PopBrush();
    rc.PopPen();
    if (index >= 0 && index == m_selected) {
        rc.PushPen(CGDIPen(shown, n));
        rc.PushBrush(CGDIBrush(shown));
        disc(5 * n);
        rc.PopBrush();
        rc.PopPen();
        rc.PushPen(CGDIPen(edit, n));
        rc.PushBrush(CGDIBrush(CFillNone()));
        disc(4 * n);
    } else {
        rc.PushPen(CGDIPen(edit, n));
        rc.PushBrush(CGDIBrush(shown));
        disc(4 * n);
    }
    rc.PopBrush();
    rc.PopPen();
}

void FillEdit::DrawStopHandles(CRenderContext& rc)
{
    const std::vector<O2DDblPoint> points = HandlePoints();
    for (size_t i = 0; i < points.size(); ++i)
        if (const std::unique_ptr<CColour> colour = StopColour(StopOfHandle(int(i))))
            DrawHandle(rc, points[i], *colour, int(i));
}

void FillEdit::DrawGuideLine(CRenderContext& rc, O2DDblPoint from, O2DDblPoint to)
{
    const double n = PixelSize(rc);
    const O2DDblPoint line[2] = {from, to};
    const size_t two = 2;
    rc.PushPen(CGDIPen(CRGBColour(kWhite, {}, 0, kHaloAlpha), 3 * n));
    rc.PolyPolyline(line, &two, 1);
    rc.PopPen();
    rc.PushPen(CGDIPen(CRGBColour(GetEditColour()), n));
    rc.PolyPolyline(line, &two, 1);
    rc.PopPen();
}

uint32_t FillEdit::GetEditColour() const
{
    DrawObject* object = GetObject();
    return m_tool && object ? m_tool->GetFeedbackColour(object) : 0x808080;
}

void FillEdit::InvalidatePoints(const std::vector<O2DDblPoint>& points)
{
    DrawObject* object = GetObject();
    TileEngine* engine = m_view ? ToolView::GetTileEngine(m_view) : nullptr;
    if (!object || !engine || points.empty())
        return;
    const O2DLtGeneral toPaper = engine->GetObjectToViewTransform(object);
    CRect area;
    bool first = true;
    for (O2DDblPoint p : points) {
        toPaper.ApplyTo(p);
        const CPoint q(int32_t(std::floor(p.x)), int32_t(std::floor(p.y)));
        if (first)
            area = CRect(q.x, q.y, q.x + 1, q.y + 1);
        else
            area = CRect(std::min(area.left, q.x), std::min(area.top, q.y), std::max(area.right, q.x + 1),
                         std::max(area.bottom, q.y + 1));
        first = false;
    }
    const CSize grow = ToolView::ClientToPaper(m_view, CSize(kHandleSize / 2 + 3, kHandleSize / 2 + 3));
    area = CRect(area.left - grow.cx, area.top - grow.cy, area.right + grow.cx, area.bottom + grow.cy);
    if (!m_invalid.IsRectEmpty())
        ToolView::InvalidatePaper(m_view, m_invalid);
    ToolView::InvalidatePaper(m_view, area);
    if (KendrelDoc* document = GetDocument())
        document->OnHint(kHintObjectRendered, object);
    m_invalid = area;
}

std::wstring FillEdit::StatusWith(unsigned id, const wchar_t* fallback) const
{
    const unsigned shown = IsTransparency() ? id + 114 : id;
    return (m_tool ? m_tool->DescribeSelection() : std::wstring()) + OCResString::TextOr(shown, fallback);
}
