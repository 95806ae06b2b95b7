#pragma once
// The input of one connector routing (the two ends, the direction in which
// the route leaves each, the outline of the object at each end) and its
// result. This base keeps the curve as it is; OrthogonalRouter computes an
// elbow route. Coordinates are one common space, y growing downward.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DPolyPolyCurve.h"

#include <vector>

struct RouteDirection {
    int dx = 0;
    int dy = 0;
    bool IsNone() const { return dx == 0 && dy == 0; }
    bool operator==(const RouteDirection&) const = default;
};

class ConnectorRouter {
public:
    ConnectorRouter() = default;
    ConnectorRouter(const ConnectorRouter&) = delete;
    ConnectorRouter& operator=(const ConnectorRouter&) = delete;
    virtual ~ConnectorRouter() = default;

    // Only the curve's first and last points are used. A direction of
    // (0, 0) is replaced by the default along the dominant axis.
    void SetEnds(const O2DCurve& curve, RouteDirection start, RouteDirection end);
    RouteDirection DefaultStartDirection() const;
    RouteDirection DefaultEndDirection() const;
    RouteDirection GetStartDirection() const { return m_startDirection; }
    RouteDirection GetEndDirection() const { return m_endDirection; }
    // Takes the curves out of the argument.
    void SetStartObstacle(O2DPolyPolyCurve& obstacle);
    void SetEndObstacle(O2DPolyPolyCurve& obstacle);
    // (0, 0, 0, 0) for an empty obstacle.
    CRect GetStartObstacleBounds() const;
    CRect GetEndObstacleBounds() const;
    bool IsRouted() const { return m_routed; }
    // Other objects' boxes the route should pass around (empty boxes are
    // not kept). When no route passes them all, the ends' obstacles alone count.
    void AddObstacle(const CRect& box);
    const std::vector<CRect>& GetObstacles() const { return m_obstacles; }

    virtual const O2DCurve& Route(bool ignoreObstacles);

protected:
    CPoint GetStartPoint() const;
    CPoint GetEndPoint() const;

    O2DCurve m_route;
    RouteDirection m_startDirection;
    RouteDirection m_endDirection;
    O2DPolyPolyCurve m_startObstacle;
    O2DPolyPolyCurve m_endObstacle;
    std::vector<CRect> m_obstacles;
    bool m_routed = false;
};
