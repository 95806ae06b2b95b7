#pragma once
// The objects under a point or with a connection port near it, for the
// connector tool. Master hiding is not considered.
#include "platform/geometry/CPoint.h"
#include "visitors/HitTestVisitor.h"

class ConnectorHitTestPointVisitor : public HitTestVisitor {
public:
    ConnectorHitTestPointVisitor(Selection* result, int32_t x, int32_t y, bool selectInner, int32_t tolerance,
                                 bool enter3D, bool precise, const DrawObject* stopAncestor)
        : HitTestVisitor(result, selectInner, tolerance, enter3D, precise, stopAncestor), m_point(x, y)
    {
    }
    void SetPoint(int32_t x, int32_t y) { m_point = CPoint(x, y); }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    CPoint m_point;
};
