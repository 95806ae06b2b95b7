#include "platform/graphics/COutlineLineVisitor.h"

#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <algorithm>

namespace OrvelGDI {

void COutlineLineVisitor::ClosePolygon(bool closed)
{
    if (!(m_filled && closed) || GetOuterEdge().empty()) {
        CObjectsLineVisitor::ClosePolygon(closed);
        return;
    }
    // The fill inside the line is part of the outline: its outer edge bounds both.
    O2DPolyPolygon area;
    std::vector<CPoint>& contour = area.BeginPolygon();
    for (const O2DDblPoint& p : GetOuterEdge())
        contour.push_back(O2DRoundPoint(p.x, p.y));
    area.EndPolygon();
    ClearEdges();
    Emit(area);
}

void COutlineLineVisitor::AddPolyPolygon(const O2DPolyPolygon& polygons)
{
    for (size_t c = 0; c < polygons.GetPolygonCount(); ++c) {
        std::vector<CPoint>& contour = m_outline.BeginPolygon();
        const CPoint* points = polygons.GetPoints(c);
        contour.insert(contour.end(), points, points + polygons.GetPointCount(c));
        if (m_reversed)
            std::reverse(contour.end() - static_cast<std::ptrdiff_t>(polygons.GetPointCount(c)), contour.end());
        m_outline.EndPolygon();
    }
}

void COutlineLineVisitor::AppendTo(O2DPolyCurve& curves) const
{
    curves.AddCurves(m_outline, true);
}

} // namespace OrvelGDI
