#pragma once
// The objects under a point. A hit inside a group is reported as the group
// (and, before it, the member itself when the member has a label of its
// own), unless hits inside groups are wanted. A group that is missed is not
// searched further.
#include "platform/geometry/CPoint.h"
#include "visitors/HitTestVisitor.h"

class HitTestPointVisitor : public HitTestVisitor {
public:
    HitTestPointVisitor(Selection* result, int32_t x, int32_t y, bool selectInner, int32_t tolerance, bool enter3D,
                        bool precise, const DrawObject* stopAncestor)
        : HitTestVisitor(result, selectInner, tolerance, enter3D, precise, stopAncestor), m_point(x, y)
    {
    }
    void SetPoint(int32_t x, int32_t y) { m_point = CPoint(x, y); }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitGroupObject(Visited<GroupObject> group) override;

private:
    bool IsHit(DrawObject& object) const;

    CPoint m_point;
};
