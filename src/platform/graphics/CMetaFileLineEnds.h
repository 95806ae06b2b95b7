#pragma once
// Line-end shapes (arrow heads, dots, squares, bars) by number, drawn at the
// open ends of a line. A shape is measured in line widths (times the style's
// end scale); its tip points away from the line. Outside ends put the shape
// beyond the end of the line; inside ends put its tip at the end, and the
// line is shortened to stop inside the shape.

#include "platform/geometry/O2DDblPoint.h"

#include <vector>

namespace OrvelGDI {

class CLineStyle;
class CObjectsLineVisitor;

class CMetaFileLineEnds {
public:
    enum Shape { kNone = 0, kArrow = 1, kOpenArrow = 2, kDot = 3, kSquare = 4, kDiamond = 5, kBar = 6, kCount = 6 };
    // Lines thinner than this (document units) take the ends of a line this wide.
    static constexpr double kMinWidth = 500;

    static bool IsValid(int id) { return id >= 1 && id <= kCount; }
    // Size of one shape unit for the style: its width (at least kMinWidth) times its end scale.
    static double GetUnit(const CLineStyle& style);
    // The closed outline of shape `id` at the line's end `end`, the line
    // arriving from `from`, placed outside or inside; empty for an unknown
    // shape or when the two points coincide.
    static std::vector<O2DDblPoint> GetShape(int id, O2DDblPoint from, O2DDblPoint end, double unit, bool inside);
    // How far a line stops short of its end under an inside shape, in shape units.
    static double GetSetback(int id);

    // The shapes of the style's start and finish ends of an open polyline,
    // placed outside, each handed to the visitor as a closed point array.
    static void ProcessExternal(const O2DDblPoint* points, size_t count, const CLineStyle& style,
                                CObjectsLineVisitor& visitor);
    // The same shapes as outlines, placed inside when `inside`.
    static std::vector<std::vector<O2DDblPoint>> GetEndShapes(const O2DDblPoint* points, size_t count,
                                                              const CLineStyle& style, bool inside);
    // Shortens an open polyline at the ends that carry a shape so that it
    // stops inside the shape; answers whether the points changed. A line too
    // short for both cuts shrinks to one point, given twice.
    static bool ProcessInternal(std::vector<O2DDblPoint>& points, const CLineStyle& style);
};

} // namespace OrvelGDI
