#include "objects/connectors/OrthogonalRouter.h"

#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DStraightLine.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

int Sign(int64_t v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

RouteDirection Step(CPoint from, CPoint to)
{
    return {Sign(int64_t(to.x) - from.x), Sign(int64_t(to.y) - from.y)};
}

bool IsEmptyRect(const CRect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

void AddCorners(O2DArrayPoint& points, const CRect& r)
{
    points.Add(CPoint(r.left, r.top));
    points.Add(CPoint(r.right, r.top));
    points.Add(CPoint(r.left, r.bottom));
    points.Add(CPoint(r.right, r.bottom));
}

// An obstacle's box; the bare end point when there is no obstacle.
CRect EndBox(const CRect& bounds, CPoint end)
{
    if (bounds == CRect(0, 0, 0, 0))
        return CRect(end.x, end.y, end.x, end.y);
    return bounds;
}

int32_t Clamped(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The box grown by the margin, kept within the coordinate range.
CRect Grown(const CRect& box)
{
    if (IsEmptyRect(box))
        return box;
    const int64_t m = OrthogonalRouter::kMargin;
    return CRect(Clamped(box.left - m), Clamped(box.top - m), Clamped(box.right + m), Clamped(box.bottom + m));
}

// The middle of the gap between two boxes along one axis, when there is one.
std::optional<int32_t> MidLine(int32_t sLow, int32_t sHigh, int32_t eLow, int32_t eHigh)
{
    // The gap may be wider than 32 bits hold.
    if (eLow > sHigh)
        return static_cast<int32_t>(sHigh + (int64_t(eLow) - sHigh) / 2);
    if (sLow > eHigh)
        return static_cast<int32_t>(eHigh + (int64_t(sLow) - eHigh) / 2);
    return std::nullopt;
}

} // namespace

CPoint OrthogonalRouter::EscapePoint(CPoint p, RouteDirection d, const CRect& r)
{
    if (d == RouteDirection{-1, 0})
        p.x = r.left;
    else if (d == RouteDirection{0, -1})
        p.y = r.top;
    else if (d == RouteDirection{1, 0})
        p.x = r.right;
    else if (d == RouteDirection{0, 1})
        p.y = r.bottom;
    return p;
}

bool OrthogonalRouter::LeavesInDirection(CPoint c, CPoint p, RouteDirection d)
{
    return (c.x == p.x && Sign(int64_t(c.y) - p.y) == d.dy) || (c.y == p.y && Sign(int64_t(c.x) - p.x) == d.dx);
}

bool OrthogonalRouter::IsEdgeAllowedAtEnds(CPoint a, CPoint b) const
{
    const CPoint p0 = GetStartPoint(), p1 = GetEndPoint();
    if (a == p0 && Step(a, b) != m_startDirection)
        return false;
    if (b == p0 && Step(b, a) != m_startDirection)
        return false;
    if (a == p1 && Step(a, b) != m_endDirection)
        return false;
    if (b == p1 && Step(b, a) != m_endDirection)
        return false;
    return true;
}

const O2DCurve& OrthogonalRouter::Route(bool ignoreObstacles)
{
    FindPath(ignoreObstacles, !ignoreObstacles && !m_obstacles.empty());
    // Hemmed in by the other obstacles: the ends' obstacles alone.
    if (m_routePoints.GetSize() < 2 && !ignoreObstacles && !m_obstacles.empty())
        FindPath(false, false);
    if (m_routePoints.GetSize() < 2) {
        if (!ignoreObstacles)
            return Route(true);
        m_routePoints.RemoveAll();
        m_routePoints.Add(GetStartPoint());
        m_routePoints.Add(GetEndPoint());
    }
    m_route.ReInit();
    m_route.StartCurve(m_routePoints[0]);
    for (size_t i = 1; i < m_routePoints.GetSize(); ++i)
        m_route.AddLine(m_routePoints[i]);
    return ConnectorRouter::Route(ignoreObstacles);
}

void OrthogonalRouter::FindPath(bool ignoreObstacles, bool others)
{
    m_candidates.RemoveAll();
    m_routePoints.RemoveAll();
    const CPoint p0 = GetStartPoint(), p1 = GetEndPoint();

    // Each end's box grown by the margin (its corners are candidates) and the
    // point where the route leaves it.
    auto addEnd = [&](const CRect& box, CPoint end, RouteDirection d, CRect& grown) {
        grown = Grown(box);
        if (!IsEmptyRect(box))
            AddCorners(m_candidates, grown);
        const CPoint escape = EscapePoint(end, d, grown);
        m_candidates.Add(escape);
        return escape;
    };
    CRect s = EndBox(GetStartObstacleBounds(), p0), e = EndBox(GetEndObstacleBounds(), p1);
    CRect sGrown, eGrown;
    const CPoint hs = addEnd(s, p0, m_startDirection, sGrown);
    const CPoint he = addEnd(e, p1, m_endDirection, eGrown);

    if (!IsEmptyRect(s) && !IsEmptyRect(e)) {
        CRect u;
        u.UnionRect(sGrown, eGrown);
        AddCorners(m_candidates, u);
        for (CPoint c : {CPoint(u.left, hs.y), CPoint(u.left, he.y), CPoint(hs.x, u.top), CPoint(he.x, u.top),
                         CPoint(u.right, hs.y), CPoint(u.right, he.y), CPoint(hs.x, u.bottom), CPoint(he.x, u.bottom)})
            m_candidates.Add(c);
    }

    // Round another obstacle: its grown corners, and where the lines through
    // them meet the lines out of the two ends.
    std::vector<O2DDblRect> otherInner;
    if (others)
        for (const CRect& box : m_obstacles) {
            const CRect grown = Grown(box);
            AddCorners(m_candidates, grown);
            for (int32_t x : {grown.left, grown.right})
                for (int32_t y : {grown.top, grown.bottom, hs.y, he.y})
                    m_candidates.Add(CPoint(x, y));
            for (int32_t y : {grown.top, grown.bottom})
                for (int32_t x : {hs.x, he.x})
                    m_candidates.Add(CPoint(x, y));
            otherInner.emplace_back(CRect(Clamped(int64_t(box.left) + 1), Clamped(int64_t(box.top) + 1),
                                          Clamped(int64_t(box.right) - 1), Clamped(int64_t(box.bottom) - 1)));
        }

    const std::optional<int32_t> mx = MidLine(s.left, s.right, e.left, e.right);
    if (mx)
        for (size_t i = 0, n = m_candidates.GetSize(); i < n; ++i)
            m_candidates.Add(CPoint(*mx, m_candidates[i].y));
    const std::optional<int32_t> my = MidLine(s.top, s.bottom, e.top, e.bottom);
    if (my)
        for (size_t i = 0, n = m_candidates.GetSize(); i < n; ++i)
            m_candidates.Add(CPoint(m_candidates[i].x, *my));

    m_candidates.Add(CPoint(hs.x, he.y));
    m_candidates.Add(CPoint(he.x, hs.y));

    for (size_t i = m_candidates.GetSize(); i-- > 0;) {
        const CPoint c = m_candidates[i];
        if (c == hs || c == he)
            continue;
        if ((c.x == p0.x || c.y == p0.y) && !LeavesInDirection(c, p0, m_startDirection)) {
            m_candidates.RemoveAt(i);
            continue;
        }
        if ((c.x == p1.x || c.y == p1.y) && !LeavesInDirection(c, p1, m_endDirection))
            m_candidates.RemoveAt(i);
    }

    m_candidates.Add(p0);
    m_candidates.Add(p1);
    m_candidates.Sort(0);
    std::vector<CPoint>& points = m_candidates.Points();
    points.erase(std::unique(points.begin(), points.end()), points.end());

    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int64_t>>;
    const size_t n = points.size();
    Graph graph(n);

    // Segments may run along an obstacle's edge or start on it.
    s = CRect(Clamped(int64_t(s.left) + 1), Clamped(int64_t(s.top) + 1), Clamped(int64_t(s.right) - 1),
              Clamped(int64_t(s.bottom) - 1));
    e = CRect(Clamped(int64_t(e.left) + 1), Clamped(int64_t(e.top) + 1), Clamped(int64_t(e.right) - 1),
              Clamped(int64_t(e.bottom) - 1));
    const O2DDblRect sInner(s), eInner(e);
    const bool sameObstacle = s == e;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const CPoint a = points[i], b = points[j];
            if (a.x != b.x && a.y != b.y)
                continue;
            if (!IsEdgeAllowedAtEnds(a, b))
                continue;
            O2DStraightLine line;
            line.SetFinite(a.x, a.y, b.x, b.y, 1e-10);
            const bool crossesS = line.Intersect(sInner);
            const bool crossesE = line.Intersect(eInner);
            const bool startOK = (a == p0 || b == p0) && crossesS && (sameObstacle || !crossesE);
            const bool endOK = (a == p1 || b == p1) && crossesE && (sameObstacle || !crossesS);
            if (!ignoreObstacles && !startOK && !endOK && (crossesS || crossesE))
                continue;
            if (std::any_of(otherInner.begin(), otherInner.end(),
                            [&line](const O2DDblRect& inner) { return line.Intersect(inner); }))
                continue;
            int penalty = kSegmentPenalty;
            if ((my && a.y == *my && b.y == *my) || (mx && a.x == *mx && b.x == *mx))
                penalty = 0;
            const int64_t length = std::max(std::llabs(int64_t(a.x) - b.x), std::llabs(int64_t(a.y) - b.y));
            const int64_t weight = length + penalty;
            boost::add_edge(i, j, weight, graph);
            boost::add_edge(j, i, weight, graph);
        }
    }

    const int from = m_candidates.Find(p0), to = m_candidates.Find(p1);
    if (from < 0 || to < 0)
        return;
    std::vector<size_t> predecessor(n);
    // 64-bit distances: routes across a large page outgrow 32 bits.
    std::vector<int64_t> distance(n);
    boost::dijkstra_shortest_paths(graph, static_cast<size_t>(from),
                                   boost::predecessor_map(predecessor.data())
                                       .distance_map(distance.data())
                                       .distance_inf(std::numeric_limits<int64_t>::max())
                                       .distance_zero(int64_t(0)));
    size_t v = static_cast<size_t>(to);
    while (true) {
        m_routePoints.InsertAt(0, points[v]);
        if (predecessor[v] == v)
            break;
        v = predecessor[v];
    }
}
