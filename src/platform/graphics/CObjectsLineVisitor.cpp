#include "platform/graphics/CObjectsLineVisitor.h"

#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace OrvelGDI {

namespace {

void AppendPoints(std::vector<CPoint>& contour, const std::vector<O2DDblPoint>& points, bool backwards)
{
    for (size_t i = 0; i < points.size(); ++i) {
        const O2DDblPoint& p = points[backwards ? points.size() - 1 - i : i];
        contour.push_back(O2DRoundPoint(p.x, p.y));
    }
}

void AddContour(O2DPolyPolygon& out, const std::vector<O2DDblPoint>& points)
{
    AppendPoints(out.BeginPolygon(), points, false);
    out.EndPolygon();
}

} // namespace

void CObjectsLineVisitor::Emit(const O2DPolyPolygon& polygons)
{
    if (m_restrict) {
        const CRect box = polygons.GetBBox();
        if (box.right < m_restrict->left || box.left > m_restrict->right || box.bottom < m_restrict->top
            || box.top > m_restrict->bottom)
            return;
    }
    AddPolyPolygon(polygons);
}

void CObjectsLineVisitor::RestrictOutput(const O2DDblRect* area)
{
    if (!area) {
        m_restrict.reset();
        return;
    }
    m_restrict = *area;
    m_restrict->Normalize();
}

void CObjectsLineVisitor::AddOutline(const std::vector<O2DPolyPolygon>& outline)
{
    for (const O2DPolyPolygon& polygons : outline)
        Emit(polygons);
}

void CObjectsLineVisitor::AddPointArray(const O2DDblPoint* points, size_t count)
{
    if (count == 0)
        return;
    O2DPolyPolygon area;
    AppendPoints(area.BeginPolygon(), std::vector<O2DDblPoint>(points, points + count), false);
    area.EndPolygon();
    Emit(area);
}

void CObjectsLineVisitor::ClosePolygon(bool closed)
{
    if (m_outer.empty() && m_inner.empty())
        return;
    O2DPolyPolygon area;
    if (closed) {
        AddContour(area, m_outer);
        if (!m_inner.empty())
            AddContour(area, m_inner);
    } else {
        std::vector<CPoint>& contour = area.BeginPolygon();
        AppendPoints(contour, m_outer, false);
        AppendPoints(contour, m_inner, true);
        area.EndPolygon();
    }
    ClearEdges();
    Emit(area);
}

void CObjectsLineVisitor::Flush()
{
    ClosePolygon(false);
}

} // namespace OrvelGDI
