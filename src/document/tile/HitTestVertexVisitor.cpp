#include "document/tile/HitTestVertexVisitor.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"

#include <cstdlib>
#include <limits>

HitTestVertexVisitor::HitTestVertexVisitor(const TileEngine& engine, CPoint point, const Selection* excluded,
                                           int32_t tolerance)
    : m_engine(engine), m_point(point), m_excluded(excluded), m_tolerance(tolerance), m_vertex(point)
{
}

int HitTestVertexVisitor::NearestVertex(const CRect& box, const O2DLtGeneral& toView, CPoint point, int32_t tolerance,
                                        CPoint& vertex)
{
    const CPoint c = box.CenterPoint();
    const struct {
        CPoint p;
        int kind;
    } candidates[] = {{{box.left, box.top}, VERTEX_CORNER},    {{box.right, box.top}, VERTEX_CORNER},
                      {{box.right, box.bottom}, VERTEX_CORNER}, {{box.left, box.bottom}, VERTEX_CORNER},
                      {{c.x, box.top}, VERTEX_SIDE_MIDDLE},     {{box.right, c.y}, VERTEX_SIDE_MIDDLE},
                      {{c.x, box.bottom}, VERTEX_SIDE_MIDDLE},  {{box.left, c.y}, VERTEX_SIDE_MIDDLE},
                      {c, VERTEX_CENTRE}};
    int kind = VERTEX_NONE;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const auto& v : candidates) {
        // Where the view shows the vertex: a turned object's corners stay
        // its corners.
        const CPoint p = toView.Applied(v.p);
        const int64_t dx = int64_t(p.x) - point.x, dy = int64_t(p.y) - point.y;
        const int64_t d = dx * dx + dy * dy;
        if (std::llabs(dx) <= tolerance && std::llabs(dy) <= tolerance && d < best) {
            best = d;
            vertex = p;
            kind = v.kind;
        }
    }
    return kind;
}

void HitTestVertexVisitor::VisitSpread(Spread& spread)
{
    for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer))
        if (!layer->GetInfo() || layer->GetInfo()->IsVisible())
            for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
                if (auto* object = dynamic_cast<DrawObject*>(t))
                    VisitObject(*object);
}

void HitTestVertexVisitor::VisitObject(DrawObject& object)
{
    if (m_excluded && m_excluded->Contains(&object))
        return;
    // Measured in the view, so the tolerance is the same whatever the
    // object's own scale.
    CPoint vertex;
    if (const int kind =
            NearestVertex(object.GetBBox(true), m_engine.GetObjectToViewTransform(&object), m_point, m_tolerance, vertex)) {
        m_object = &object;
        m_kind = kind;
        m_vertex = vertex;
    }
    for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
        if (auto* child = dynamic_cast<DrawObject*>(t))
            VisitObject(*child);
}
