#include "text/view/TextSelectionHighlighter.h"

#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "text/FrameLayout.h"
#include "text/NoteEditLayout.h"

#include <cmath>

TextSelectionHighlighter::TextSelectionHighlighter(OrvelGDI::CRenderContext* rc, const TileEngine* tiles,
                                                   bool lightStyle, bool mergeMode, bool boundsOnly)
    : SimpleTextSelectionHighlighter(rc, lightStyle, mergeMode, boundsOnly), m_tiles(tiles)
{
}

bool TextSelectionHighlighter::VisitLayout(Story::CLayout& layout)
{
    m_layout = &layout;
    return true;
}

bool TextSelectionHighlighter::ColumnToView(const TileEngine& tiles, Story::CLayout& layout, Story::CColumn& column,
                                            O2DLtGeneral& toView)
{
    // A note being edited stands in the column that places it.
    if (auto* note = dynamic_cast<NoteEditLayout*>(&layout))
        return note->GetHostLayout() && note->GetHostColumn() && &column == note->GetColumnOfNote()
               && ColumnToView(tiles, *note->GetHostLayout(), *note->GetHostColumn(), toView);
    auto* frames = dynamic_cast<FrameLayout*>(&layout);
    ITextFrame* frame = frames ? frames->GetFrameForColumn(column) : nullptr;
    if (!frame)
        return false;
    const auto* spread = static_cast<const Spread*>(frame->GetSpread());
    if (!spread)
        return false;
    toView = frame->GetWorldTransform();
    toView.Combine(tiles.GetSpreadToViewTransform(spread));
    return true;
}

bool TextSelectionHighlighter::PrepareColumn(Story::CColumn& column, O2DLtGeneral& toDevice)
{
    if (m_mapper)
        return m_mapper(column, toDevice);
    return m_tiles && m_layout && ColumnToView(*m_tiles, *m_layout, column, toDevice);
}

CRect TextSelectionHighlighter::GetViewHighlightBounds(Story::CColumn* column)
{
    const O2DDblRect bounds = GetColumnHighlightBounds(column);
    O2DLtGeneral toView;
    if (!column || (bounds.Width() <= 0 && bounds.Height() <= 0) || !PrepareColumn(*column, toView))
        return CRect();
    CRect r(int(std::floor(bounds.left)), int(std::floor(bounds.top)), int(std::ceil(bounds.right)),
            int(std::ceil(bounds.bottom)));
    toView.ApplyTo(r);
    return r;
}
