#pragma once
// The objects inside (mode 1) or touching (any other mode) a rectangle, as a
// marquee selects. Inside a group, the group is reported only when the
// rectangle holds it whole; a group never matches by itself.
#include "platform/geometry/CRect.h"
#include "visitors/HitTestVisitor.h"

class HitTestRectVisitor : public HitTestVisitor {
public:
    enum Mode : int { TOUCHING = 0, ENCLOSED = 1 };
    // Touch codes of a rectangle match.
    enum Touch : int { TOUCH_NONE = 0, TOUCH_PARTIAL = 1, TOUCH_OBJECT_INSIDE = 2, TOUCH_QUERY_INSIDE = 4 };

    HitTestRectVisitor(Selection* result, const CRect& query, bool selectInner, int32_t tolerance, int mode,
                       const DrawObject* stopAncestor)
        : HitTestVisitor(result, selectInner, tolerance, false, true, stopAncestor), m_query(query.Normalized()),
          m_mode(mode)
    {
    }
    int VisitDrawObject(Visited<DrawObject> object) override;

    // How an object's box on the spread meets a rectangle.
    static int TouchCode(DrawObject& object, const CRect& query);
    static bool IsEnclosed(DrawObject& object, const CRect& query);

private:
    CRect m_query;
    int m_mode;
};
