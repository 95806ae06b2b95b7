#pragma once
// Crop marks of one placed page: short lines beyond the page's corners, off
// the bleed by a gap, on the chosen edges (1 left, 2 top, 4 right, 8 bottom),
// placed on the sheet by a transform.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <cstdint>
#include <vector>

namespace OrvelUiGdi {

class CCropMark {
public:
    enum Edge : uint16_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kAll = 15 };
    struct Line {
        CPoint from;
        CPoint to;
    };

    CCropMark(const CRect& page, const CRect& bleedPage, const O2DLtGeneral& transform, uint16_t edges,
              int32_t size, int32_t gap)
        : m_page(page), m_bleed(bleedPage), m_transform(transform), m_edges(edges), m_size(size), m_gap(gap)
    {
    }

    uint16_t GetEdges() const { return m_edges; }
    const O2DLtGeneral& GetTransform() const { return m_transform; }
    // The page with its bleed on the sheet.
    CRect DataExtents() const;
    // Everything the marks cover on the sheet, the page included.
    CRect Extents() const;
    // The mark lines on the sheet: at each corner, a horizontal mark on the
    // left or right edge and a vertical one on the top or bottom edge.
    std::vector<Line> GetLines() const;

private:
    CRect m_page;
    CRect m_bleed;
    O2DLtGeneral m_transform;
    uint16_t m_edges;
    int32_t m_size;
    int32_t m_gap;
};

} // namespace OrvelUiGdi
