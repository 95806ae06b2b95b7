#pragma once
// Paints the selected part of a text selection: a translucent shape over
// each selected piece of a line, in the coordinates the subclass gives
// each column (the columns' own here). Light style fills only; the
// outline style fills faintly and strokes. In merge mode the pieces of one
// range are gathered and drawn as one outline per object (a first line
// and a block below it). Bounds-only mode draws nothing but still answers
// the bounds drawn for each column.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/CVisitorLayout.h"

#include <map>
#include <vector>

namespace OrvelGDI {
class CRenderContext;
}
namespace Story {
class CColumn;
class CLayout;
class CSelection;
}

class SimpleTextSelectionHighlighter : public Story::CVisitorLayout {
public:
    // One closed figure or several, in the current drawing coordinates.
    using Shape = std::vector<std::vector<O2DDblPoint>>;
    // The colour of the highlight (red in the low byte), and under flag 128.
    static constexpr uint32_t kColour = 0xCC7640;
    static constexpr uint32_t kDarkColour = 0x7F4726;
    static constexpr uint32_t kDarkFlag = 128;
    // Opacity of the fill (0 to 255) in each style.
    static constexpr uint8_t kLightOpacity = 90;
    static constexpr uint8_t kOutlineOpacity = 20;

    // rc may be null with boundsOnly.
    SimpleTextSelectionHighlighter(OrvelGDI::CRenderContext* rc, bool lightStyle, bool mergeMode, bool boundsOnly);

    // Every range of the selection, over the layout's columns.
    void VisitSelection(Story::CSelection& selection, Story::CLayout& layout);
    virtual void VisitRange(Story::CLayout& layout, size_t from, size_t to);

    bool VisitColumn(Story::CColumn& column) override;
    bool VisitLine(Story::CColumn& column, const Story::CLine& line, size_t index) override;

    void AddHighlightRect(Story::CColumn* column, const O2DDblRect& rect);
    void FlushHighlights();
    void DrawHighlight(const Shape& shape);
    // What was drawn for the column, in the column's own coordinates; empty when nothing.
    O2DDblRect GetColumnHighlightBounds(const Story::CColumn* column) const;

    // The outline of merged rectangles: the first line and the block below
    // it as one figure (the first alone, or the block alone, when the other is empty).
    static std::vector<O2DDblPoint> MergedOutline(const O2DDblRect* first, const O2DDblRect* block);

protected:
    // Where the current column's coordinates go for drawing; false skips the column.
    virtual bool PrepareColumn(Story::CColumn& column, O2DLtGeneral& toDevice);

    OrvelGDI::CRenderContext* m_rc;

private:
    struct Collected {
        O2DDblRect rect;
        Story::CColumn* column;
        O2DLtGeneral transform;
    };
    void DrawThrough(const Shape& shape, const O2DLtGeneral& transform);
    // The box of an object anchored in the selected text and placed away from its line.
    void HighlightObjectBox(Story::CColumn& column, const O2DDblRect& box);
    void RecordBounds(Story::CColumn* column, const O2DDblRect& rect);

    bool m_light;
    bool m_merge;
    bool m_boundsOnly;
    bool m_wholeSelection = false;
    bool m_skip = false;
    size_t m_from = 0;
    size_t m_to = 0;
    O2DLtGeneral m_current;
    std::vector<Collected> m_collected;
    std::map<const Story::CColumn*, O2DDblRect> m_bounds;
};
