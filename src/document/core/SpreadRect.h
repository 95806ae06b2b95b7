#pragma once
// A rectangle on one spread: the hint object of update hint 10, which asks
// the views to redraw that area (a guide's strip, a grid guide).
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"

class Spread;

class SpreadRect : public CObject {
public:
    SpreadRect() = default;
    SpreadRect(Spread* spread, int32_t left, int32_t top, int32_t right, int32_t bottom)
        : m_spread(spread), m_rect(left, top, right, bottom)
    {
    }
    SpreadRect(Spread* spread, const CRect& rect) : m_spread(spread), m_rect(rect) {}
    SpreadRect(const SpreadRect& other) : CObject(), m_spread(other.m_spread), m_rect(other.m_rect) {}
    SpreadRect& operator=(const SpreadRect& other)
    {
        m_spread = other.m_spread;
        m_rect = other.m_rect;
        return *this;
    }

    Spread* GetSpread() const { return m_spread; }
    const CRect& GetRect() const { return m_rect; }
    // The same spread: that spread with the union of both rectangles (an
    // empty one takes no part); different spreads: no spread, an empty rectangle.
    SpreadRect Union(const SpreadRect& other) const;
    // No caller asks these of a plain spread rectangle.
    bool IsMasterArea() const { return false; }
    bool IsWholeSpread() const { return false; }

private:
    Spread* m_spread = nullptr; // not owned
    CRect m_rect;
};
