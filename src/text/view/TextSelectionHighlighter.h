#pragma once
// The page view's highlighter: each column is drawn through the transform of
// the text frame that holds it and of that frame's spread in the view, so
// the highlight lies over the text wherever the frames of a chain stand.
// Columns of objects the view does not show are passed over.
#include "text/view/SimpleTextSelectionHighlighter.h"

#include <functional>

class TileEngine;

class TextSelectionHighlighter : public SimpleTextSelectionHighlighter {
public:
    TextSelectionHighlighter(OrvelGDI::CRenderContext* rc, const TileEngine* tiles, bool lightStyle, bool mergeMode,
                             bool boundsOnly);

    // Where columns of other objects than frames stand (artistic text):
    // the mapper answers the column's transform to the view, or false.
    using ColumnMapper = std::function<bool(Story::CColumn&, O2DLtGeneral&)>;
    void SetColumnMapper(ColumnMapper mapper) { m_mapper = std::move(mapper); }

    bool VisitLayout(Story::CLayout& layout) override;
    // The column's highlight bounds in view (paper) coordinates.
    CRect GetViewHighlightBounds(Story::CColumn* column);
    // The transform from the column's coordinates to the view's; false when
    // no shown object holds the column.
    static bool ColumnToView(const TileEngine& tiles, Story::CLayout& layout, Story::CColumn& column,
                             O2DLtGeneral& toView);

protected:
    bool PrepareColumn(Story::CColumn& column, O2DLtGeneral& toDevice) override;

private:
    const TileEngine* m_tiles;
    Story::CLayout* m_layout = nullptr;
    ColumnMapper m_mapper;
};
