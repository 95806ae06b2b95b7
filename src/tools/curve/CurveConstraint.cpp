#include "tools/curve/CurveConstraint.h"

#include "tools/SnapGeometry.h"

#include <cmath>
#include <vector>

namespace {

CPoint Project(CPoint origin, double ux, double uy, CPoint point)
{
    const double dx = point.x - origin.x, dy = point.y - origin.y;
    const double length = dx * ux + dy * uy;
    return CPoint(origin.x + static_cast<int32_t>(std::lround(ux * length)),
                  origin.y + static_cast<int32_t>(std::lround(uy * length)));
}

} // namespace

namespace CurveConstraint {

void ConstrainAngle(CPoint about, CPoint& point)
{
    if (point == about)
        return;
    double angle = std::atan2(double(point.y - about.y), double(point.x - about.x));
    SnapGeometry::RoundAngleTo15Degrees(angle);
    point = Project(about, std::cos(angle), std::sin(angle), point);
}

void ConstrainToDirections(CPoint node, std::initializer_list<CPoint> neighbours, bool onNode, CPoint& point)
{
    const double dx = point.x - node.x, dy = point.y - node.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    std::vector<std::pair<double, double>> directions;
    for (CPoint n : neighbours) {
        const double nx = n.x - node.x, ny = n.y - node.y, l = std::hypot(nx, ny);
        if (l == 0)
            continue;
        directions.emplace_back(nx / l, ny / l);
        if (onNode)
            directions.emplace_back(-ny / l, nx / l);
    }
    double best = -1;
    std::pair<double, double> chosen;
    for (const auto& d : directions) {
        // Both senses of a line count: the absolute cosine.
        const double c = std::abs(dx * d.first + dy * d.second) / length;
        if (c > best) {
            best = c;
            chosen = d;
        }
    }
    if (best >= 0)
        point = Project(node, chosen.first, chosen.second, point);
}

} // namespace CurveConstraint
