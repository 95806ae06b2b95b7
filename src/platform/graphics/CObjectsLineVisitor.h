#pragma once
// A line-style walker sink that takes a stroke as filled areas: whole
// poly-polygons (the stroke of a polyline, line-end shapes), closed point
// arrays, or the two edges of a stroke point by point, closed into an area
// when the walker closes the polygon.

#include "platform/graphics/CLineStyleVisitor.h"

#include <vector>

class O2DPolyPolygon;

namespace OrvelGDI {

class CObjectsLineVisitor : public CLineStyleVisitor {
public:
    // The two edges of the stroke being built.
    virtual void AddInnerPoint(const O2DDblPoint& p) { m_inner.push_back(p); }
    virtual void AddOuterPoint(const O2DDblPoint& p) { m_outer.push_back(p); }
    // A piece of the line's centre: an area sink has no use for it.
    virtual void AddLineSegment(const O2DDblPoint& /*from*/, const O2DDblPoint& /*to*/) {}
    // Each poly-polygon of an outline, in order.
    virtual void AddOutline(const std::vector<O2DPolyPolygon>& outline);
    // A point array as one closed contour.
    void AddPointArray(const O2DDblPoint* points, size_t count) override;
    // The edges gathered so far become one area: for a closed line a ring of
    // two contours (outer, inner); for an open one a single contour running
    // out along the outer edge and back along the inner. The edges are emptied.
    void ClosePolygon(bool closed) override;
    // Where every area ends up.
    virtual void AddPolyPolygon(const O2DPolyPolygon& polygons) = 0;

    const std::vector<O2DDblPoint>& GetInnerEdge() const { return m_inner; }
    const std::vector<O2DDblPoint>& GetOuterEdge() const { return m_outer; }

protected:
    void ClearEdges()
    {
        m_inner.clear();
        m_outer.clear();
    }

private:
    std::vector<O2DDblPoint> m_inner;
    std::vector<O2DDblPoint> m_outer;
};

} // namespace OrvelGDI
