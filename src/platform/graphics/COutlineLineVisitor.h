#pragma once
// Gathers the outline of a styled stroke as one poly-polygon, for wrap
// outlines and region tests. Filled: the area a closed line encloses
// belongs to the outline, so of a closed piece only the stroke's outer edge
// is kept; otherwise the stroke itself (a ring of two contours for a closed
// piece). Reversed: every contour is handed back running the other way, for
// sources whose points run anticlockwise.

#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CObjectsLineVisitor.h"

class O2DPolyCurve;

namespace OrvelGDI {

class COutlineLineVisitor : public CObjectsLineVisitor {
public:
    explicit COutlineLineVisitor(bool filled = false, bool reversed = false) : m_filled(filled), m_reversed(reversed)
    {
    }

    void ClosePolygon(bool closed) override;
    void AddPolyPolygon(const O2DPolyPolygon& polygons) override;

    const O2DPolyPolygon& GetOutline() const { return m_outline; }
    // Each contour as a closed polyline sub-curve.
    void AppendTo(O2DPolyCurve& curves) const;

private:
    bool m_filled;
    bool m_reversed;
    O2DPolyPolygon m_outline;
};

} // namespace OrvelGDI
