#include "text/view/TextHitTest.h"

#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/NoteEditLayout.h"

#include <cmath>
#include <mutex>

TextHitTest::TextHitTest(const O2DDblPoint& point, bool stayInLayout, Story::CLayout* layout)
    : m_point(point), m_stayInLayout(stayInLayout), m_layout(layout)
{
}

bool TextHitTest::CanHitGlyph(const Story::CStory& story, size_t offset) const
{
    if (!m_hitGlyphs)
        return false;
    if (story.GetPlaceHolder(offset))
        return m_stayInLayout;
    return true;
}

bool TextHitTest::TestColumns(Story::CStory& story, const std::vector<Story::CColumn*>& columns, bool notes, bool body)
{
    std::recursive_mutex* lock = story.GetRoot() ? story.GetRoot()->GetCriticalSection() : nullptr;
    std::unique_lock<std::recursive_mutex> hold;
    if (lock)
        hold = std::unique_lock<std::recursive_mutex>(*lock);
    return (notes && HitTestNotes(columns, m_point)) || (body && HitTestColumns(story, columns, m_point));
}

bool TextHitTest::HitTestFrame(Frame& frame)
{
    Story::CLayout* layout = frame.GetTextLayout(0);
    Story::CStory* story = frame.GetStory(0);
    if (!layout || !story)
        return false;
    // A selection kept to a note being edited stays in that note's text.
    auto* note = dynamic_cast<NoteEditLayout*>(m_layout);
    const bool inNote = m_stayInLayout && note && note->GetHostLayout() == layout;
    if (m_stayInLayout && m_layout && m_layout != layout && !inNote)
        return false;
    frame.ComposeText();
    std::vector<Story::CColumn*> columns;
    for (int i = 0; i < frame.GetColumnCount(); ++i)
        if (Story::CColumn* column = frame.GetColumn(i))
            columns.push_back(column);
    if (columns.empty())
        return false;
    if (inNote)
        return TestColumns(*story, columns, true, false) && GetStory() == note->GetStory();
    // A point on a note placed in a column is in that note's text; a
    // selection kept to the body's layout passes notes by.
    return TestColumns(*story, columns, m_hitNotes && !m_stayInLayout, true);
}

bool TextHitTest::HitTestTable(TableObject& table)
{
    Table::CTable* grid = table.GetTable();
    if (!grid)
        return false;
    const CPoint at(int32_t(std::floor(m_point.x)), int32_t(std::floor(m_point.y)));
    for (Table::CCell* cell : grid->GetCells()) {
        // A merged cell answers for the cells it covers.
        if (!cell || cell->IsBrokenInto() || !cell->GetBrokenBBox().PtInRect(at))
            continue;
        Story::CStory* story = cell->GetStory();
        Story::CColumn* column = cell->GetColumn();
        if (!story || !column || (m_stayInLayout && m_layout && m_layout != cell->GetLayout()))
            return false;
        table.ComposeText();
        return TestColumns(*story, {column}, false, true);
    }
    return false;
}

bool TextHitTest::ForceVisitColumn(Story::CColumn& column, Story::CStory& story)
{
    return TestColumns(story, {&column}, false, true);
}

bool TextHitTest::ApplyHitToSelection(const TextHitTest& hit, Story::CSelection& selection, bool extend,
                                      bool addRange, Story::CSelection::Unit unit)
{
    if (!hit.HadHit() || hit.GetStory() != selection.GetStory())
        return false;
    const Story::CStory& story = *hit.GetStory();
    const size_t pos = hit.GetResult().GetOffset();
    // A click on an object standing in the text selects that one glyph.
    if (!extend && pos < story.GetLength() && story.GetPlaceHolder(pos)) {
        const auto ranges = selection.GetRanges();
        const bool anchorHere = !ranges.empty() && ranges.back().from == pos;
        if (!hit.IsStayInLayout() || anchorHere) {
            selection.SetRange(pos, pos + 1);
            return true;
        }
    }
    if (addRange && !extend) {
        // A second click into a range already made takes that range out again.
        if (!hit.IsStayInLayout() && selection.RemoveRangeAt(pos))
            return true;
        selection.FastAddRange(pos, pos);
        return true;
    }
    selection.Select(pos, unit, extend);
    return true;
}
