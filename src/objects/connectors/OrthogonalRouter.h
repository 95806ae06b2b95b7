#pragma once
// Elbow routes: candidate points round the two end obstacles (their grown
// boxes, the escape points, the mid-lines of the gap between them), joined
// where two lie on one horizontal or vertical line that crosses no obstacle,
// each join weighted by its length plus a small penalty per segment (none
// along a mid-line); the shortest path from start to end is the route. Other
// obstacles add the corners of their grown boxes and block the joins that
// cross them.
#include "objects/connectors/ConnectorRouter.h"
#include "platform/geometry/O2DArrayPoint.h"

class OrthogonalRouter : public ConnectorRouter {
public:
    // How far the route keeps from an end object: a quarter inch.
    static constexpr int32_t kMargin = 18000;
    static constexpr int kSegmentPenalty = 2;

    // Falls back to a route that ignores the obstacles, then to the straight
    // line between the ends.
    const O2DCurve& Route(bool ignoreObstacles) override;

    const O2DArrayPoint& GetCandidates() const { return m_candidates; }
    const O2DArrayPoint& GetRoutePoints() const { return m_routePoints; }

    static CPoint EscapePoint(CPoint p, RouteDirection d, const CRect& r);
    static bool LeavesInDirection(CPoint candidate, CPoint end, RouteDirection d);

private:
    bool IsEdgeAllowedAtEnds(CPoint a, CPoint b) const;
    // `others`: the obstacles besides the ends' are avoided too.
    void FindPath(bool ignoreObstacles, bool others);

    O2DArrayPoint m_candidates;
    O2DArrayPoint m_routePoints;
};
