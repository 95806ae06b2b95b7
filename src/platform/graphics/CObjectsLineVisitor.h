#pragma once
// A line-style walker sink that takes a stroke as filled areas: whole
// poly-polygons (outlines, line-end shapes), closed point arrays, or the two
// edges of a stroke piece point by point, closed into an area when the
// walker closes the piece. It keeps the stroke settings the walker tells it,
// and may be told to pass on only the areas that meet a rectangle.

#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CLineStyleVisitor.h"

#include <optional>
#include <vector>

namespace OrvelGDI {

class CObjectsLineVisitor : public CLineStyleVisitor {
public:
    void AddInnerPoint(const O2DDblPoint& p) override { m_inner.push_back(p); }
    void AddOuterPoint(const O2DDblPoint& p) override { m_outer.push_back(p); }
    // A piece of the line's centre: an area sink has no use for it.
    void AddLineSegment(const O2DDblPoint& /*from*/, const O2DDblPoint& /*to*/) override {}
    // Each poly-polygon of an outline, in order.
    void AddOutline(const std::vector<O2DPolyPolygon>& outline) override;
    // From now on only areas whose box meets `area` are passed on; null passes all.
    virtual void RestrictOutput(const O2DDblRect* area);
    // The edges gathered so far become one area: for a closed piece a ring of
    // two contours (outer, inner); for an open one a single contour running
    // out along the outer edge and back along the inner. The edges are emptied.
    void ClosePolygon(bool closed) override;
    // Edges left without their closing make an open piece's area.
    void Flush() override;
    void SetLineEndWidths(double start, double finish) override
    {
        m_startWidth = start;
        m_finishWidth = finish;
    }
    void SetJoin(LineJoin join, double miterLimit) override
    {
        m_join = join;
        m_miterLimit = miterLimit;
    }
    void SetLineCap(LineCap cap) override { m_cap = cap; }
    void SetResolution(double precision) override { m_resolution = precision; }
    // A point array as one closed contour.
    void AddPointArray(const O2DDblPoint* points, size_t count) override;
    // Where every area ends up.
    virtual void AddPolyPolygon(const O2DPolyPolygon& polygons) = 0;

    const std::vector<O2DDblPoint>& GetInnerEdge() const { return m_inner; }
    const std::vector<O2DDblPoint>& GetOuterEdge() const { return m_outer; }
    // What the walker told of the stroke.
    double GetStartWidth() const { return m_startWidth; }
    double GetFinishWidth() const { return m_finishWidth; }
    LineJoin GetJoin() const { return m_join; }
    double GetMiterLimit() const { return m_miterLimit; }
    LineCap GetCap() const { return m_cap; }
    double GetResolution() const { return m_resolution; }

protected:
    void ClearEdges()
    {
        m_inner.clear();
        m_outer.clear();
    }
    // Passes the area on unless output is restricted away from it.
    void Emit(const O2DPolyPolygon& polygons);

private:
    std::vector<O2DDblPoint> m_inner;
    std::vector<O2DDblPoint> m_outer;
    std::optional<O2DDblRect> m_restrict;
    double m_startWidth = 0;
    double m_finishWidth = 0;
    LineJoin m_join = LineJoin::Miter;
    double m_miterLimit = 10;
    LineCap m_cap = LineCap::Butt;
    double m_resolution = 0;
};

} // namespace OrvelGDI
