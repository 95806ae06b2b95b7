#pragma once
// The drag of an edge or corner of a page's margin box that gives the page a
// new size. All positions are in the page's own frame: its top-left corner
// is the origin. The drawing design studio allows smaller pages.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

#include <optional>

class PageResizeDrag {
public:
    struct Limits {
        int32_t minWidth;
        int32_t minHeight;
        int32_t maxWidth;
        int32_t maxHeight;
    };
    static constexpr Limits kPageViewLimits{7500, 7500, 54000000, 54000000};
    static constexpr Limits kDrawStudioLimits{2250, 2250, 54000000, 54000000};

    // handle: 0 to 7 clockwise from the top-left corner; margin: the margin
    // box relative to the page; pageSize: the page's width and height.
    void Begin(int handle, CPoint press, const CRect& margin, CSize pageSize, const Limits& limits);
    // One step: false when the pointer moved nothing along the handle's
    // direction (then nothing changed).
    bool Update(CPoint current);
    // The margin box with the dragged edges at their new places.
    CRect GetFeedbackRect() const;
    // The page size the release gives: none when the pointer is back at the
    // press point. The edge the handle moves follows the pointer's travel.
    std::optional<CSize> GetNewSize(CPoint current) const;

    int GetHandle() const { return m_handle; }
    CPoint GetOffset() const { return m_offset; }
    static bool MovesTop(int h) { return h >= 0 && h <= 2; }
    static bool MovesBottom(int h) { return h >= 4 && h <= 6; }
    static bool MovesLeft(int h) { return h == 0 || h == 6 || h == 7; }
    static bool MovesRight(int h) { return h >= 2 && h <= 4; }

private:
    int m_handle = -1;
    CPoint m_press;
    CRect m_margin;
    CSize m_page;
    Limits m_limits = kPageViewLimits;
    CPoint m_offset; // the dragged vertical edge's x, the dragged horizontal edge's y
};
