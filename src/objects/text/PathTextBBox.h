#pragma once
// Measures the text of a path text object instead of drawing it: the box of
// all its placed glyphs, and, for the web export's link areas, the box and
// the turned quadrilateral of each glyph it collects (every glyph, or only
// the linked glyphs of a range).

#include "objects/text/PathTextRenderer.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DPolyPolygon.h"

#include <cstddef>
#include <vector>

class PathTextBBox : public PathTextRenderer {
public:
    // With linksOnly, only glyphs between from and to (story offsets of the
    // curve's story) that carry a link are collected.
    PathTextBBox(PathTextObject& object, bool linksOnly = false, size_t from = 0, size_t to = SIZE_MAX);

    const CRect& GetUnionBox() const { return m_union; }
    const std::vector<CRect>& GetGlyphBoxes() const { return m_boxes; }
    const O2DPolyPolygon& GetGlyphOutlines() const { return m_outlines; }

    bool VisitRun(Story::CColumn& column, const Story::CLine& line, const Story::CLineRun& run) override;

private:
    bool m_linksOnly;
    size_t m_from, m_to;
    CRect m_union;
    std::vector<CRect> m_boxes;
    O2DPolyPolygon m_outlines;
};
