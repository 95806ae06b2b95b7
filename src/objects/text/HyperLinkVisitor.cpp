#include "objects/text/HyperLinkVisitor.h"

#include "objects/text/Frame.h"
#include "objects/text/TextObject.h"
#include "platform/story/CLayout.h"
#include "platform/table/CTableFrame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CLine.h"
#include "platform/story/CStory.h"

#include <algorithm>

HyperLinkVisitor::HyperLinkVisitor(int mode, bool includeOverset, bool collectAreas, uint32_t walkFlags)
    : Visitor(walkFlags, true), m_mode(mode), m_includeOverset(includeOverset), m_collectAreas(collectAreas)
{
}

void HyperLinkVisitor::Visit(KendrelDoc* document)
{
    records.clear();
    VisitDocument(document);
}

void HyperLinkVisitor::VisitOne(DrawObject* object)
{
    records.clear();
    if (object)
        object->Accept(this);
}

void HyperLinkVisitor::VisitOnePage(Spread* spread)
{
    records.clear();
    if (spread)
        VisitPageContent(spread);
}

int HyperLinkVisitor::VisitTextObject(Visited<TextObject> text)
{
    text->ComposeText();
    m_continuing = false;
    m_object = text.Get();
    // A table's columns are its cells, each with a story of its own.
    const bool table = dynamic_cast<Table::CTableFrame*>(text.Get()) != nullptr;
    for (int i = 0; i < text->GetColumnCount(); ++i) {
        Story::CColumn* column = text->GetColumn(i);
        m_story = text->GetStory(i) ? text->GetStory(i) : text->GetStory(0);
        if (!column || !m_story)
            continue;
        m_cell = table ? i : -1;
        Walk(*column);
        WalkNotes(*column);
    }
    m_cell = -1;
    if (m_includeOverset)
        VisitOverset(*text);
    m_object = nullptr;
    m_story = nullptr;
    return Visitor::VisitTextObject(text);
}

void HyperLinkVisitor::VisitOverset(TextObject& text)
{
    auto* frame = dynamic_cast<Frame*>(&text);
    Story::CLayout* layout = frame ? frame->GetTextLayout(0) : nullptr;
    Story::CStory* story = frame ? frame->GetStory(0) : nullptr;
    Story::CColumn* last = frame ? frame->GetLastColumn() : nullptr;
    if (!layout || !story || !last || frame->GetNextFrame() || !layout->IsOverflowing())
        return;
    // The whole story laid out once more in one column of the last one's
    // width that holds it all; the lines past what the frames hold are the overset.
    const size_t end = layout->GetComposedEnd();
    Kernel::CPtr<Story::CLayout> spill(new Story::CLayout);
    spill->SetComposeTarget(layout->GetComposeTarget());
    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
    const CRect& area = last->GetArea();
    column->SetArea(CRect(area.left, area.top, area.right, area.top + (1 << 28)));
    spill->AppendColumn(column.get());
    story->AppendLayout(spill.get());
    spill->Compose();
    story->RemoveLayout(spill.get());
    std::vector<Story::CLine> lines;
    for (const Story::CLine& line : column->GetLines())
        if (line.start >= end)
            lines.push_back(line);
    if (lines.empty())
        return;
    Kernel::CPtr<Story::CColumn> overset(new Story::CColumn);
    overset->SetArea(column->GetArea());
    const size_t from = lines.front().start, to = lines.back().end;
    overset->SetLines(std::move(lines), from, to);
    m_story = story;
    m_overset = true;
    m_oversetHost = last;
    Walk(*overset);
    m_overset = false;
    m_oversetHost = nullptr;
}

bool HyperLinkVisitor::VisitColumn(Story::CColumn&)
{
    // A link goes on into the next column of the same story.
    m_continuing = m_continuing && !records.empty() && records.back().story == m_story;
    return true;
}

bool HyperLinkVisitor::VisitNote(Story::CColumn&, const Story::CNotePlacer::Note& note)
{
    m_story = note.body;
    m_continuing = false;
    return true;
}

bool HyperLinkVisitor::VisitRun(Story::CColumn& column, const Story::CLine& line, const Story::CLineRun& run)
{
    if (!m_story || run.object || run.end <= run.start)
        return true;
    // Composition joins text whose look is the same, so the story's own runs
    // say where one link ends and another begins.
    const auto& runs = m_story->GetGlyphRuns();
    // The story's run holding the first character: the last one starting at or before it.
    size_t index = size_t(std::upper_bound(runs.begin(), runs.end(), run.start,
                                           [](size_t pos, const Story::CStory::GlyphRun& r) { return pos < r.start; }) -
                          runs.begin());
    index = index > 0 ? index - 1 : 0;
    for (size_t from = run.start; from < run.end && index < runs.size(); ++index) {
        const size_t next = index + 1 < runs.size() ? runs[index + 1].start : m_story->GetLength();
        const size_t to = std::min(next, run.end);
        const auto* link = runs[index].atts
                               ? dynamic_cast<const Story::CHyperLinkAtt*>(runs[index].atts->GetAtt(
                                     Story::GlyphAttNo::kHyperlink))
                               : nullptr;
        if (link && link->GetType() != Story::CHyperLinkAtt::kNone && to > from) {
            OnHyperlinkRun(column, line, from, to, *link);
            m_continuing = true;
        } else {
            m_continuing = false;
        }
        from = to;
    }
    return true;
}

void HyperLinkVisitor::OnHyperlinkRun(Story::CColumn& column, const Story::CLine& line, size_t from, size_t to,
                                      const Story::CHyperLinkAtt& link)
{
    const bool sameLink = m_continuing && !records.empty() && records.back().link && records.back().link->IsEqual(link);
    // A run is the stretch of a link along one line, however composition cut it.
    const bool sameLine = sameLink && m_lastLine == &line && records.back().end == from;
    const bool join = sameLink && (m_mode == 1 || m_mode == 2 || sameLine);
    m_lastLine = &line;
    if (!join) {
        Record record;
        record.link = Kernel::CPtr<const Story::CHyperLinkAtt>(&link);
        record.story = m_story;
        record.start = from;
        record.column = m_overset ? m_oversetHost : &column;
        record.object = m_object;
        record.cell = m_cell;
        record.overset = m_overset;
        records.push_back(std::move(record));
    }
    Record& last = records.back();
    if (last.story == m_story)
        last.end = to;
    if (m_collectAreas && from >= line.start && to <= line.end && to > from) {
        const size_t first = from - line.start, final = to - 1 - line.start;
        if (final < line.charLeft.size() && final < line.charRight.size()) {
            double left = line.charLeft[first], right = line.charRight[first];
            for (size_t i = first; i <= final; ++i) {
                left = std::min(left, line.charLeft[i]);
                right = std::max(right, line.charRight[i]);
            }
            // Composition may cut a line into several runs: pieces that meet on
            // one line make one rectangle.
            O2DDblRect* previous = last.area.empty() ? nullptr : &last.area.back();
            if (previous && previous->top == line.top && previous->bottom == line.bottom &&
                left <= previous->right + 1 && right >= previous->left - 1) {
                previous->left = std::min(previous->left, left);
                previous->right = std::max(previous->right, right);
            } else {
                last.area.push_back(O2DDblRect(left, line.top, right, line.bottom));
            }
        }
    }
}
