#pragma once
// Finds an object vertex near a view point, for the dynamic guides: each
// object of a spread's pages (top-level and inside groups, excluding the
// objects of a selection, typically those being dragged) offers the snapping
// vertices of its box: corners, side middles and centre. The last object met
// that has one within the tolerance wins, as it is drawn on top.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <cstdint>

class DrawObject;
class Selection;
class Spread;
class TileEngine;

class HitTestVertexVisitor {
public:
    // Vertex kinds: a side's middle, a corner, the centre.
    enum VertexKind : int { VERTEX_NONE = 0, VERTEX_SIDE_MIDDLE = 2, VERTEX_CORNER = 3, VERTEX_CENTRE = 4 };

    // The point is in view (pasteboard) coordinates; the excluded selection
    // may be null.
    HitTestVertexVisitor(const TileEngine& engine, CPoint point, const Selection* excluded, int32_t tolerance);

    // The objects of the spread's visible layers, in drawing order.
    void VisitSpread(Spread& spread);
    // One object and what it holds.
    void VisitObject(DrawObject& object);

    // Null until a vertex was found.
    DrawObject* GetObject() const { return m_object; }
    int GetKind() const { return m_kind; }
    // In view coordinates; the query point until a vertex was found.
    CPoint GetVertex() const { return m_vertex; }

    // The snapping vertex of an object's box (its own coordinates, shown
    // through `toView`) nearest to a view point, each coordinate within the
    // tolerance; VERTEX_NONE when there is none.
    static int NearestVertex(const CRect& box, const O2DLtGeneral& toView, CPoint point, int32_t tolerance,
                             CPoint& vertex);

private:
    const TileEngine& m_engine;
    CPoint m_point;
    const Selection* m_excluded;
    int32_t m_tolerance;
    DrawObject* m_object = nullptr;
    int m_kind = VERTEX_NONE;
    CPoint m_vertex;
};
