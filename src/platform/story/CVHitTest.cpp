#include "platform/story/CVHitTest.h"

#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cmath>

namespace Story {

namespace {

double Distance(double v, double lo, double hi)
{
    return v < lo ? lo - v : v > hi ? v - hi : 0;
}

CLayPos MakeLayPos(CColumn& column, size_t index, double x)
{
    const CLine& line = column.GetLines()[index];
    CLayPos pos;
    pos.column.reset(&column);
    pos.line = index;
    pos.x = x;
    pos.y = line.baseline;
    pos.top = line.top;
    pos.bottom = line.bottom;
    return pos;
}

} // namespace

bool CVHitTest::HitTest(CLayout& layout, const O2DDblPoint& point)
{
    m_hit = false;
    m_result = CLogPos();
    m_layPos = CLayPos();
    CStory* story = layout.GetStory();
    if (!story)
        return false;
    std::vector<CColumn*> columns;
    for (size_t i = 0; i < layout.GetColumnCount(); ++i)
        columns.push_back(layout.GetColumn(i));
    return HitTestColumns(*story, columns, point);
}

bool CVHitTest::HitTestNotes(const std::vector<CColumn*>& columns, const O2DDblPoint& point)
{
    m_hit = false;
    m_result = CLogPos();
    m_layPos = CLayPos();
    m_noteColumn.reset();
    for (CColumn* column : columns) {
        const CNotePlacer* notes = column ? column->GetNotePlacer() : nullptr;
        const CRect& area = column ? column->GetArea() : CRect();
        if (!notes || point.x < area.left || point.x > area.right)
            continue;
        const CNotePlacer::Note* note = notes->NoteAt(point.y);
        if (!note || !note->body || note->lines.empty())
            continue;
        size_t found = 0;
        double foundY = INFINITY;
        for (size_t i = 0; i < note->lines.size(); ++i)
            if (const double dy = Distance(point.y, note->lines[i].top, note->lines[i].bottom); dy < foundY) {
                found = i;
                foundY = dy;
            }
        const CLine& line = note->lines[found];
        m_result = CLogPos(note->body, line.OffsetAt(point.x));
        m_noteColumn.reset(column);
        m_hit = true;
        return true;
    }
    return false;
}

bool CVHitTest::HitTestColumns(CStory& storyRef, const std::vector<CColumn*>& columns, const O2DDblPoint& point)
{
    m_hit = false;
    m_result = CLogPos();
    m_layPos = CLayPos();
    m_noteColumn.reset();
    CStory* story = &storyRef;

    // A floating object's box stands apart from its line: a point in it hits
    // the object's glyph.
    for (CColumn* column : columns)
        for (size_t l = 0; column && l < column->GetLines().size(); ++l)
            for (const CLineRun& run : column->GetLines()[l].runs)
                if (run.floating && point.x >= run.floatLeft && point.x < run.floatLeft + run.floatWidth
                    && point.y >= run.floatTop && point.y < run.floatTop + run.floatHeight) {
                    m_result = CLogPos(story, run.start);
                    m_hit = true;
                    return true;
                }

    // The nearest column: inside it, or at the smallest distance from its area.
    CColumn* best = nullptr;
    double bestDistance = INFINITY;
    for (CColumn* column : columns) {
        if (!column)
            continue;
        const CRect& area = column->GetArea();
        const double dx = Distance(point.x, area.left, area.right);
        const double dy = Distance(point.y, area.top, area.bottom);
        const double d = std::hypot(dx, dy);
        if (d < bestDistance) {
            bestDistance = d;
            best = column;
        }
    }
    if (!best || bestDistance > m_maxDistance)
        return false;

    const auto& lines = best->GetLines();
    if (lines.empty()) {
        if (m_strictness == kInsideLine)
            return false;
        m_result = CLogPos(story, best->GetStart());
        m_hit = true;
        return true;
    }
    // The nearest line: by height first, then across.
    size_t found = 0;
    double foundY = INFINITY;
    double foundX = INFINITY;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double dy = Distance(point.y, lines[i].top, lines[i].bottom);
        const double dx = Distance(point.x, lines[i].left, lines[i].right);
        if (dy < foundY || (dy == foundY && dx < foundX)) {
            found = i;
            foundY = dy;
            foundX = dx;
        }
    }
    if (m_strictness == kInsideLine && (foundY > 0 || foundX > 0))
        return false;
    const CLine& line = lines[found];
    const size_t offset = line.OffsetAt(point.x);
    m_result = CLogPos(story, offset);
    m_layPos = MakeLayPos(*best, found, line.CaretX(offset));
    m_hit = true;
    return true;
}

CLayPos CVHitTest::Locate(CLayout& layout, size_t offset)
{
    CColumn* lastColumn = nullptr;
    size_t lastLine = 0;
    for (size_t c = 0; c < layout.GetColumnCount(); ++c) {
        CColumn* column = layout.GetColumn(c);
        const auto& lines = column->GetLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].Contains(offset))
                return MakeLayPos(*column, i, lines[i].CaretX(offset));
            if (lines[i].end == offset) {
                lastColumn = column;
                lastLine = i;
            }
        }
    }
    // The end of the story (or of the composed text): after the last line that reaches it.
    if (lastColumn && !lastColumn->GetLines()[lastLine].endsWithMark
        && offset == (layout.GetStory() ? layout.GetStory()->GetLength() : offset))
        return MakeLayPos(*lastColumn, lastLine, lastColumn->GetLines()[lastLine].CaretX(offset));
    return CLayPos();
}

} // namespace Story
