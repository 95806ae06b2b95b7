#pragma once
// One spread placed somewhere: the tile models place whole spreads on the
// pasteboard (the rectangle is then the area covered there); print
// imposition places one page (the rectangle is then the page's area on its
// spread, which the transform maps onto the sheet).
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

class ISpread;

class Placement {
public:
    Placement() = default;
    Placement(ISpread* spread, const O2DLtGeneral& transform, const CRect& rect, int recordId = -1)
        : m_spread(spread), m_transform(transform), m_rect(rect), m_recordId(recordId)
    {
    }

    ISpread* GetSpread() const { return m_spread; }
    const O2DLtGeneral& GetTransform() const { return m_transform; }
    const CRect& GetRect() const { return m_rect; }
    // A further transform after the placement's own; the rectangle stays.
    void Transform(const O2DLtBase& next) { m_transform.Combine(next); }
    void SetRecordID(int id) { m_recordId = id; }
    int GetRecordID() const { return m_recordId; }
    // The rectangle where the transform puts it.
    CRect GetPlacedRect() const { return m_transform.Applied(m_rect).Normalized(); }

private:
    ISpread* m_spread = nullptr; // not owned
    O2DLtGeneral m_transform;
    CRect m_rect;
    int m_recordId = -1;
};
