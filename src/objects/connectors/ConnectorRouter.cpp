#include "objects/connectors/ConnectorRouter.h"

#include <cstdlib>

namespace {

int SignOrOne(int64_t v)
{
    return v < 0 ? -1 : 1;
}

RouteDirection Toward(CPoint from, CPoint to)
{
    const int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
    if (std::llabs(dy) > std::llabs(dx))
        return {0, SignOrOne(dy)};
    return {SignOrOne(dx), 0};
}

CRect BoundsOf(const O2DPolyPolyCurve& obstacle)
{
    return obstacle.IsEmpty() ? CRect(0, 0, 0, 0) : obstacle.GetBBox();
}

} // namespace

CPoint ConnectorRouter::GetStartPoint() const
{
    return m_route.IsEmpty() ? CPoint(0, 0) : m_route.GetFirstPoint();
}

CPoint ConnectorRouter::GetEndPoint() const
{
    return m_route.IsEmpty() ? CPoint(0, 0) : m_route.GetLastPoint();
}

void ConnectorRouter::SetEnds(const O2DCurve& curve, RouteDirection start, RouteDirection end)
{
    m_route = curve;
    m_startDirection = start.IsNone() ? DefaultStartDirection() : start;
    m_endDirection = end.IsNone() ? DefaultEndDirection() : end;
    m_routed = false;
}

RouteDirection ConnectorRouter::DefaultStartDirection() const
{
    return Toward(GetStartPoint(), GetEndPoint());
}

RouteDirection ConnectorRouter::DefaultEndDirection() const
{
    return Toward(GetEndPoint(), GetStartPoint());
}

void ConnectorRouter::SetStartObstacle(O2DPolyPolyCurve& obstacle)
{
    m_startObstacle.RemoveAll();
    m_startObstacle.AppendPilfer(obstacle);
}

void ConnectorRouter::SetEndObstacle(O2DPolyPolyCurve& obstacle)
{
    m_endObstacle.RemoveAll();
    m_endObstacle.AppendPilfer(obstacle);
}

CRect ConnectorRouter::GetStartObstacleBounds() const
{
    return BoundsOf(m_startObstacle);
}

CRect ConnectorRouter::GetEndObstacleBounds() const
{
    return BoundsOf(m_endObstacle);
}

const O2DCurve& ConnectorRouter::Route(bool /*ignoreObstacles*/)
{
    m_routed = true;
    return m_route;
}

void ConnectorRouter::AddObstacle(const CRect& box)
{
    if (box.right > box.left && box.bottom > box.top)
        m_obstacles.push_back(box);
}
