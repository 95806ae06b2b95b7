#pragma once
// The objects whose outline lies inside a lasso polygon (spread coordinates).
// Only the enclosed mode (1) is defined: in any other mode nothing is hit.
#include "platform/geometry/O2DPolyPolygon.h"
#include "visitors/HitTestVisitor.h"

class HitTestPolyVisitor : public HitTestVisitor {
public:
    HitTestPolyVisitor(Selection* result, const O2DPolyPolygon& query, bool selectInner, int32_t tolerance, int mode,
                       const DrawObject* stopAncestor)
        : HitTestVisitor(result, selectInner, tolerance, false, true, stopAncestor), m_query(query), m_mode(mode)
    {
    }
    void SetPolygon(const O2DPolyPolygon& query) { m_query = query; }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    O2DPolyPolygon m_query;
    int m_mode;
};
