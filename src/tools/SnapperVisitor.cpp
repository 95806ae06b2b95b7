#include "tools/SnapperVisitor.h"

#include "document/Guides.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/SnapSources.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/Port.h"
#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DPolyPolyCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

uint32_t Distance(int64_t a, int64_t b) { return static_cast<uint32_t>(std::min<int64_t>(std::llabs(a - b), UINT32_MAX - 1)); }

bool Visible(const Layer& layer) { return layer.GetInfo() && layer.GetInfo()->IsVisible(); }

int Worse(int a, int b) { return a == 1 || b == 1 ? 1 : (a == 2 || b == 2 ? 2 : 0); }

} // namespace

SnapperVisitor::SnapperVisitor(CPoint query, int32_t tolX, int32_t tolY, uint32_t targets, uint32_t axes,
                               uint32_t edges, Selection* excluded, const Settings& settings)
    : m_query(query), m_result(query), m_tolX(tolX), m_tolY(tolY), m_targets(targets), m_axes(axes),
      m_edges(edges), m_excluded(excluded), m_settings(settings)
{
}

bool SnapperVisitor::AllExact() const
{
    if (!(m_axes & 3))
        return false;
    return (!Axis(1) || m_bestX == 0) && (!Axis(2) || m_bestY == 0);
}

int SnapperVisitor::TestX(int32_t x)
{
    if (!Axis(1))
        return 0;
    const int32_t candidate = ToPaper({x, 0}).x;
    const uint32_t d = Distance(candidate, m_query.x);
    if (d >= m_bestX)
        return 0;
    m_bestX = d;
    if (d > static_cast<uint32_t>(std::max(0, m_tolX)))
        return d <= 2 * static_cast<uint32_t>(std::max(0, m_tolX)) ? 2 : 0;
    m_result.x = candidate;
    return 1;
}

int SnapperVisitor::TestY(int32_t y)
{
    if (!Axis(2))
        return 0;
    const int32_t candidate = ToPaper({0, y}).y;
    const uint32_t d = Distance(candidate, m_query.y);
    if (d >= m_bestY)
        return 0;
    m_bestY = d;
    if (d > static_cast<uint32_t>(std::max(0, m_tolY)))
        return d <= 2 * static_cast<uint32_t>(std::max(0, m_tolY)) ? 2 : 0;
    m_result.y = candidate;
    return 1;
}

int SnapperVisitor::TestXY(CPoint p)
{
    const int x = TestX(p.x);
    const int y = TestY(p.y);
    return Worse(x, y);
}

void SnapperVisitor::RecordLine(int kind, CPoint from, CPoint to, int32_t offset, uint32_t distance, uint32_t colour,
                                int style)
{
    FeedbackLine line;
    line.kind = kind;
    line.sourcePoint = ToPaper(from);
    line.targetPoint = ToPaper(to);
    line.offset = offset;
    line.distance = distance;
    line.colour = colour;
    line.style = style;
    line.valid = 1;
    if (from.x == to.x && (!m_recordX.valid || distance < m_recordX.distance))
        m_recordX = line;
    if (from.y == to.y && (!m_recordY.valid || distance < m_recordY.distance))
        m_recordY = line;
}

void SnapperVisitor::SnapToGrid(CPoint origin, int32_t spacingX, int32_t spacingY, const CRect& spreadArea)
{
    const CPoint o = ToPaper(origin);
    const CRect area = m_toPaper.Applied(spreadArea);
    if (!area.PtInRect(m_query) || spacingX <= 0 || spacingY <= 0)
        return;
    auto nearest = [](int32_t q, int32_t from, int32_t spacing, int32_t lo, int32_t hi) {
        const double d = double(q - from) / spacing;
        int32_t c = static_cast<int32_t>(from + std::floor(d + 0.5) * spacing);
        if (c < lo)
            c += spacing;
        else if (c > hi)
            c -= spacing;
        return c;
    };
    if (Axis(1) && !m_pixelGridLeftX) {
        const int32_t cx = nearest(m_query.x, o.x, spacingX, area.left, area.right);
        const uint32_t d = Distance(cx, m_query.x);
        if (d < m_bestX) {
            m_result.x = cx;
            m_bestX = d;
            m_recordX = {};
        }
    }
    if (Axis(2) && !m_pixelGridLeftY) {
        const int32_t cy = nearest(m_query.y, o.y, spacingY, area.top, area.bottom);
        const uint32_t d = Distance(cy, m_query.y);
        if (d < m_bestY) {
            m_result.y = cy;
            m_bestY = d;
            m_recordY = {};
        }
    }
}

int SnapperVisitor::VisitSpread(Spread& spread, const O2DLtGeneral& toPaper)
{
    m_spread = &spread;
    m_toPaper = toPaper;
    if (VisitRulerGuides(spread) || VisitMasterGuides(spread) || VisitPages(spread))
        return 2;
    if (Target(256 | 1024 | 8192) && VisitObjects(spread))
        return 2;
    const CRect extent = spread.GetExtentRect();
    if (Target(16) && m_settings.gridOn && m_settings.gridSpacing > 0)
        SnapToGrid(m_settings.gridOrigin, m_settings.gridSpacing, m_settings.gridSpacing, extent);
    if (Target(128)) {
        // An axis that already moved keeps its snap.
        m_pixelGridLeftX = m_result.x != m_query.x;
        m_pixelGridLeftY = m_result.y != m_query.y;
        SnapToGrid({0, 0}, 750, 750, extent);
        m_pixelGridLeftX = m_pixelGridLeftY = false;
    }
    if (Target(512)) {
        const auto onMark = [](int32_t query, int32_t origin, double s) {
            return static_cast<int32_t>(std::lround(origin + s * std::nearbyint((query - origin) / s)));
        };
        if (Axis(1) && m_settings.rulerSpacingX > 0) {
            m_result.x = onMark(m_query.x, m_settings.rulerOrigin.x, m_settings.rulerSpacingX);
            m_recordX = {};
        }
        if (Axis(2) && m_settings.rulerSpacingY > 0) {
            m_result.y = onMark(m_query.y, m_settings.rulerOrigin.y, m_settings.rulerSpacingY);
            m_recordY = {};
        }
    }
    return AllExact() ? 2 : 0;
}

int SnapperVisitor::VisitRulerGuides(Spread& spread)
{
    if (!Target(1) || !m_settings.snapToGuides || IsOtherSpread(spread))
        return 0;
    const CRect extent = spread.GetExtentRect();
    const bool exact = SnapSources::ForEachRulerGuide(spread, [&](bool vertical, int32_t at) {
        if (vertical ? TestX(at) : TestY(at))
            vertical ? RecordLine(1, {at, extent.top}, {at, extent.bottom}, 0, m_bestX, m_settings.guideColour, 0)
                     : RecordLine(1, {extent.left, at}, {extent.right, at}, 0, m_bestY, m_settings.guideColour, 0);
        return AllExact();
    });
    return exact ? 2 : 0;
}

int SnapperVisitor::VisitMasterGuides(Spread& spread)
{
    if (!Target(4) || IsOtherSpread(spread))
        return 0;
    // A master's guide runs across the whole spread, as ruler guides do.
    const CRect extent = spread.GetExtentRect();
    const bool exact = SnapSources::ForEachMasterGuide(spread, [&](bool vertical, int32_t at, const CRect&) {
        if (vertical ? TestX(at) : TestY(at))
            vertical ? RecordLine(1, {at, extent.top}, {at, extent.bottom}, 0, m_bestX, m_settings.guideColour, 0)
                     : RecordLine(1, {extent.left, at}, {extent.right, at}, 0, m_bestY, m_settings.guideColour, 0);
        return AllExact();
    });
    return exact ? 2 : 0;
}

int SnapperVisitor::VisitPages(Spread& spread)
{
    if (IsOtherSpread(spread))
        return 0;
    const bool all = Target(8192);
    CRect pages;
    for (int p = 0; p < spread.GetPageCount(); ++p)
        if (const Page* page = spread.GetPage(p))
            pages = p == 0 ? page->GetRect() : CRect(std::min(pages.left, page->GetRect().left),
                                                     std::min(pages.top, page->GetRect().top),
                                                     std::max(pages.right, page->GetRect().right),
                                                     std::max(pages.bottom, page->GetRect().bottom));
    if (Target(32) || all) {
        const CRect extent = spread.GetExtentRect();
        for (int p = 0; p < spread.GetPageCount(); ++p) {
            const Page* page = spread.GetPage(p);
            if (!page)
                continue;
            const CRect r = page->GetRect();
            const int32_t b = m_settings.showBleed ? page->GetLayout().GetBleed() : 0;
            if (b == 0) {
                TestXY({r.left, r.top});
                TestXY({r.right, r.bottom});
            } else {
                // The bleed's corners, then the trim edges as lines across
                // the spread: the page's own edge stays a target while the
                // bleed shows. Bleed only where the side is not shared
                // with another page.
                CRect bleed = r;
                if (!pages.PtInRect({r.left - b, r.CenterPoint().y}))
                    bleed.left -= b;
                if (!pages.PtInRect({r.right + b, r.CenterPoint().y}))
                    bleed.right += b;
                if (!pages.PtInRect({r.CenterPoint().x, r.top - b}))
                    bleed.top -= b;
                if (!pages.PtInRect({r.CenterPoint().x, r.bottom + b}))
                    bleed.bottom += b;
                TestXY({bleed.left, bleed.top});
                TestXY({bleed.right, bleed.bottom});
                if (AllExact())
                    return 2;
                const auto edgeX = [&](int32_t x) {
                    if (TestX(x))
                        RecordLine(4, {x, extent.top}, {x, extent.bottom}, 0, m_bestX, m_settings.marginColour,
                                   FeedbackLine::kDashed);
                };
                const auto edgeY = [&](int32_t y) {
                    if (TestY(y))
                        RecordLine(4, {extent.left, y}, {extent.right, y}, 0, m_bestY, m_settings.marginColour,
                                   FeedbackLine::kDashed);
                };
                edgeX(r.left);
                edgeY(r.top);
                edgeX(r.right);
                edgeY(r.bottom);
            }
            if (AllExact())
                return 2;
        }
    }
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page* page = spread.GetPage(p);
        if (page && (VisitMargins(*page, page->GetRect()) || VisitLayoutGuides(*page)))
            return 2;
    }
    const bool restricted = m_restricted == &spread;
    for (int p = 0; p < spread.GetPageCount(); ++p) {
        const Page* page = spread.GetPage(p);
        if (!page)
            continue;
        if (restricted && (Target(2048) || all) && VisitCentres(page->GetRect(), page->GetRect()))
            return 2;
        if ((Target(4096) || all) && VisitCentres(page->GetMarginRect(), page->GetRect()))
            return 2;
    }
    return 0;
}

int SnapperVisitor::VisitCentres(const CRect& box, const CRect& span)
{
    const CPoint c = box.CenterPoint();
    if (TestX(c.x))
        RecordLine(1, {c.x, span.top}, {c.x, span.bottom}, 0, m_bestX, m_settings.marginColour, 0);
    if (TestY(c.y))
        RecordLine(1, {span.left, c.y}, {span.right, c.y}, 0, m_bestY, m_settings.marginColour, 0);
    return AllExact() ? 2 : 0;
}

int SnapperVisitor::VisitMargins(const Page& page, const CRect& pageRect)
{
    if (!Target(64) && !Target(8192))
        return 0;
    if (!m_toPaper.Applied(pageRect).PtInRect(m_query))
        return 0;
    const CRect m = page.GetMarginRect();
    for (int32_t x : {m.left, m.right})
        if (TestX(x))
            RecordLine(2, {x, m.top}, {x, m.bottom}, 0, m_bestX, m_settings.marginColour, 0);
    for (int32_t y : {m.top, m.bottom})
        if (TestY(y))
            RecordLine(2, {m.left, y}, {m.right, y}, 0, m_bestY, m_settings.marginColour, 0);
    return AllExact() ? 2 : 0;
}

int SnapperVisitor::VisitLayoutGuides(const Page& page)
{
    if (!Target(2) && !Target(8192))
        return 0;
    const CRect layout = page.GetMarginRect();
    // A page's layout guides catch only a pointer inside its layout, never
    // one over the neighbouring page.
    if (!m_toPaper.Applied(layout).PtInRect(m_query))
        return 0;
    const bool exact = SnapSources::ForEachLayoutGuideEdge(page, [&](bool vertical, int32_t at, int32_t gutter) {
        if (vertical ? TestX(at) : TestY(at))
            vertical ? RecordLine(3, {at, layout.top}, {at, layout.bottom}, gutter, m_bestX, m_settings.marginColour,
                                  FeedbackLine::kDashed)
                     : RecordLine(3, {layout.left, at}, {layout.right, at}, gutter, m_bestY, m_settings.marginColour,
                                  FeedbackLine::kDashed);
        return AllExact();
    });
    return exact ? 2 : 0;
}

bool SnapperVisitor::IsExcluded(DrawObject* object) const
{
    if (!m_excluded)
        return false;
    for (const auto& entry : m_excluded->GetEntries())
        for (DrawObject* o = object; o; o = static_cast<DrawObject*>(o->GetParent()))
            if (o == entry.object)
                return true;
    return false;
}

int SnapperVisitor::VisitObjects(Spread& spread)
{
    for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer)) {
        if (!Visible(*layer))
            continue;
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling()) {
            auto* object = static_cast<DrawObject*>(child);
            if (IsExcluded(object))
                continue;
            if (VisitObject(*object))
                return 2;
        }
    }
    return 0;
}

int SnapperVisitor::VisitObject(DrawObject& object)
{
    if (Target(1024) || Target(8192))
        if (VisitAlignment(object))
            return 2;
    if (!Target(256))
        return 0;
    return VisitPorts(object) ? 2 : VisitOutlines(object);
}

namespace {

// The nearest point of a polyline to p, and its squared distance.
std::pair<CPoint, double> NearestOnPolyline(const O2DArrayPoint& points, CPoint p)
{
    std::pair<CPoint, double> best{p, -1};
    for (size_t i = 0; i < points.GetSize(); ++i) {
        const CPoint a = points[i];
        const CPoint b = i + 1 < points.GetSize() ? points[i + 1] : a;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const double length = dx * dx + dy * dy;
        double t = length > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length : 0;
        t = std::clamp(t, 0.0, 1.0);
        const CPoint q(static_cast<int32_t>(std::lround(a.x + t * dx)), static_cast<int32_t>(std::lround(a.y + t * dy)));
        const double ex = double(q.x) - p.x, ey = double(q.y) - p.y;
        const double d = ex * ex + ey * ey;
        if (best.second < 0 || d < best.second)
            best = {q, d};
    }
    return best;
}

} // namespace

int SnapperVisitor::VisitOutlines(DrawObject& object)
{
    O2DPolyPolyCurve outlines;
    object.GetOutlines(outlines);
    const O2DLtGeneral toObject = object.GetTotalTransform();
    const double reach = double(std::max(0, m_tolX));
    bool hit = false;
    for (size_t c = 0; c < outlines.GetSize(); ++c) {
        O2DPolyCurve contour = outlines.GetAt(c);
        contour.Transform(toObject);
        contour.Transform(m_toPaper);
        // The first curve of the contour within reach decides for it; a later
        // contour that hits decides over an earlier one.
        for (size_t k = 0; k < contour.GetSize(); ++k) {
            O2DArrayPoint flat;
            contour.GetAt(k).ExpandAdaptive(flat, 10);
            const auto [nearest, squared] = NearestOnPolyline(flat, m_query);
            if (squared < 0 || squared > reach * reach)
                continue;
            m_result = nearest;
            hit = true;
            break;
        }
    }
    if (!hit)
        return 0;
    m_bestX = Distance(m_result.x, m_query.x);
    m_bestY = Distance(m_result.y, m_query.y);
    m_snapped = &object;
    return AllExact() && !object.IsConnector() ? 2 : 0;
}

int SnapperVisitor::VisitPorts(DrawObject& object)
{
    const O2DLtGeneral toObject = object.GetTotalTransform();
    for (int i = 0; i < object.GetPortCount(); ++i) {
        const Port* port = object.GetPort(i);
        if (!port)
            continue;
        const CPoint p = ToPaper(toObject.Applied(port->GetPosition()));
        const double dx = double(p.x) - m_query.x, dy = double(p.y) - m_query.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        const bool nearX = Axis(1) && d < m_bestX && d <= m_tolX;
        const bool nearY = Axis(2) && d < m_bestY && d <= m_tolY;
        if (nearX || nearY) {
            m_result = p;
            m_bestX = m_bestY = 0;
        }
    }
    if (!AllExact())
        return 0;
    m_snapped = &object;
    // A connector's ends may lie on other objects' ports: the walk goes on.
    return object.IsConnector() ? 0 : 2;
}

int SnapperVisitor::VisitAlignment(DrawObject& object)
{
    CRect box = object.GetSpreadBounds();
    box.NormalizeRect();
    const CPoint c = box.CenterPoint();
    std::vector<CPoint> recent;
    // Every object's edges and centre with all page features asked; else only
    // the points the dynamic guides met on it lately.
    std::vector<std::pair<uint32_t, CPoint>> points;
    if (Target(8192)) {
        points = {{FeedbackLine::kLeft | FeedbackLine::kTop, {box.left, box.top}},
                  {FeedbackLine::kCentreX | FeedbackLine::kCentreY, c},
                  {FeedbackLine::kRight | FeedbackLine::kBottom, {box.right, box.bottom}}};
    } else if (m_recent && m_recent(&object, recent)) {
        for (const CPoint& p : recent) {
            const uint32_t xEdge = p.x == box.left ? FeedbackLine::kLeft
                                   : p.x == box.right ? FeedbackLine::kRight : FeedbackLine::kCentreX;
            const uint32_t yEdge = p.y == box.top ? FeedbackLine::kTop
                                   : p.y == box.bottom ? FeedbackLine::kBottom : FeedbackLine::kCentreY;
            points.push_back({xEdge | yEdge, p});
        }
    }
    if (points.empty())
        return 0;
    const bool edgeSource = m_excluded && m_edges != 0;
    auto record = [&](uint32_t edge, CPoint target, uint32_t distance, bool vertical) {
        FeedbackLine line;
        line.kind = FeedbackLine::kObject;
        line.sourceSelection = edgeSource ? m_excluded : nullptr;
        line.sourceEdge = edgeSource ? (m_edges & (vertical ? FeedbackLine::kXEdges : FeedbackLine::kYEdges)) : 0;
        line.sourcePoint = m_query;
        line.targetObject = &object;
        line.targetEdge = edge;
        line.targetPoint = ToPaper(target);
        line.spread = m_spread;
        line.distance = distance;
        line.colour = m_settings.guideColour;
        line.valid = 1;
        FeedbackLine& slot = vertical ? m_recordX : m_recordY;
        if (!slot.valid || distance < slot.distance)
            slot = line;
    };
    for (const auto& [edges, p] : points) {
        if (TestX(p.x))
            record(edges & FeedbackLine::kXEdges, p, m_bestX, true);
        if (TestY(p.y))
            record(edges & FeedbackLine::kYEdges, p, m_bestY, false);
    }
    return AllExact() ? 2 : 0;
}
