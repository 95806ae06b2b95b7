#pragma once
// Receives the pieces of a styled stroke from CLineStyle::Generate, in the
// walker's order: the stroke's settings first (resolution, join, cap, end
// widths), then for each piece of each line its two edges and its closing,
// the line-end shapes as point arrays, and a flush at the end. A style set
// to give its dashes only hands the centre of each piece instead (see
// CLineStyle::SetDashOnly). Every call but AddPointArray may be ignored.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/CLineStyleKinds.h"

#include <cstddef>
#include <vector>

class O2DPolyPolygon;

namespace OrvelGDI {

class CLineStyleVisitor {
public:
    virtual ~CLineStyleVisitor() = default;

    // The edges of the stroke piece being walked, point by point (the outer
    // edge runs along the line, the inner one too, both from its start).
    virtual void AddInnerPoint(const O2DDblPoint& /*p*/) {}
    virtual void AddOuterPoint(const O2DDblPoint& /*p*/) {}
    // One straight piece of the line's centre.
    virtual void AddLineSegment(const O2DDblPoint& /*from*/, const O2DDblPoint& /*to*/) {}
    // Areas already made, each poly-polygon in order.
    virtual void AddOutline(const std::vector<O2DPolyPolygon>& /*outline*/) {}
    // Called after each piece (after each line when giving centres), with
    // whether it is closed: the edges given since the last call make one area.
    virtual void ClosePolygon(bool /*closed*/) {}
    // The end of the walk.
    virtual void Flush() {}
    // A whole edge at once; by default point by point.
    virtual void OuterLine(const O2DDblPoint* points, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            AddOuterPoint(points[i]);
    }
    virtual void InnerLine(const O2DDblPoint* points, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            AddInnerPoint(points[i]);
    }
    // The stroke's width at its start and at its finish (document units).
    virtual void SetLineEndWidths(double /*start*/, double /*finish*/) {}
    virtual void SetJoin(LineJoin /*join*/, double /*miterLimit*/) {}
    virtual void SetLineCap(LineCap /*cap*/) {}
    // The largest distance (document units) of a round join or cap's chords from the true arc.
    virtual void SetResolution(double /*precision*/) {}
    // A closed area given as its points (a line-end shape), or, when the
    // style gives centres only, one piece of the line's centre.
    virtual void AddPointArray(const O2DDblPoint* points, size_t count) = 0;
};

} // namespace OrvelGDI
