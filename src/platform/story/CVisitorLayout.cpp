#include "platform/story/CVisitorLayout.h"

#include "platform/story/CColumn.h"

#include "platform/story/CRoot.h"

namespace Story {

bool CVisitorLayout::Walk(CRoot& root)
{
    if (!VisitRoot(root))
        return false;
    for (size_t i = 0; i < root.GetStoryCount(); ++i)
        if (!Walk(*root.GetStory(i)))
            return false;
    return true;
}

bool CVisitorLayout::Walk(CStory& story)
{
    if (!VisitStory(story))
        return false;
    for (size_t i = 0; i < story.GetLayoutCount(); ++i)
        if (!Walk(*story.GetLayout(i)))
            return false;
    return true;
}

bool CVisitorLayout::Walk(CLayout& layout)
{
    if (!VisitLayout(layout))
        return false;
    for (size_t i = 0; i < layout.GetColumnCount(); ++i)
        if (!Walk(*layout.GetColumn(i)))
            return false;
    return true;
}

bool CVisitorLayout::Walk(CColumn& column)
{
    if (!VisitColumn(column))
        return false;
    const auto& lines = column.GetLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!VisitLine(column, lines[i], i))
            return false;
        for (const CLineRun& run : lines[i].runs)
            if (!VisitRun(column, lines[i], run))
                return false;
    }
    return true;
}

bool CVisitorLayout::WalkNotes(CColumn& column)
{
    const CNotePlacer* notes = column.GetNotePlacer();
    for (size_t n = 0; notes && n < notes->GetNotes().size(); ++n) {
        const CNotePlacer::Note& note = notes->GetNotes()[n];
        if (!VisitNote(column, note))
            return false;
        for (size_t i = 0; i < note.lines.size(); ++i) {
            if (!VisitLine(column, note.lines[i], i))
                return false;
            for (const CLineRun& run : note.lines[i].runs)
                if (!VisitRun(column, note.lines[i], run))
                    return false;
        }
    }
    return true;
}

} // namespace Story
