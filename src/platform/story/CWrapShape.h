#pragma once
// A shape text flows around: closed polygons in the column's space
// (document units), how text passes it, and the distance text keeps from it.
// Shared by reference count; immutable once given to a column.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/kernel/CRefCount.h"

#include <utility>
#include <vector>

namespace Story {

class CWrapShape : public Kernel::CRefCount {
public:
    enum Side {
        kBothSides = 0,    // text on the left and on the right
        kLargestSide = 1,  // only on the wider side
        kLeftSide = 2,     // only on the left
        kRightSide = 3,    // only on the right
        kTopBottom = 4,    // no text beside the shape
        kInside = 5,       // text only inside the shape (a frame shaped by it)
    };

    CWrapShape(std::vector<std::vector<O2DDblPoint>> polygons, Side side, double standoff)
        : m_polygons(std::move(polygons)), m_side(side), m_standoff(standoff)
    {
    }

    const std::vector<std::vector<O2DDblPoint>>& GetPolygons() const { return m_polygons; }
    Side GetSide() const { return m_side; }
    double GetStandoff() const { return m_standoff; }

    // The horizontal extent the shape (grown by the standoff) takes in the
    // band between two heights; false when it does not reach the band.
    bool Extent(double top, double bottom, double& left, double& right) const;
    // The free stretches of [left, right] in the band once the shape takes
    // its part, following the side rule.
    std::vector<std::pair<double, double>> Narrow(const std::vector<std::pair<double, double>>& free, double top,
                                                  double bottom) const;

private:
    std::vector<std::vector<O2DDblPoint>> m_polygons;
    Side m_side;
    double m_standoff;
};

} // namespace Story
