#include "platform/story/CVisitorLogical.h"

#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

bool CVisitorLogical::Walk(CStory& story, size_t from, size_t to)
{
    const size_t length = story.GetLength();
    to = std::min(to, length);
    if (from > to)
        return true;
    const auto& paragraphs = story.GetParagraphs();
    const auto& runs = story.GetGlyphRuns();
    for (size_t p = story.ParagraphIndex(from); p < paragraphs.size(); ++p) {
        const size_t start = paragraphs[p].start;
        const size_t end = p + 1 < paragraphs.size() ? paragraphs[p + 1].start : length;
        if (start > to || (start == to && from != to))
            break;
        if (!VisitParagraph(story, p, start, end, *paragraphs[p].atts))
            return false;
        const size_t a = std::max(start, from);
        const size_t b = std::min(end, to);
        for (size_t r = 0; r < runs.size(); ++r) {
            const size_t runEnd = r + 1 < runs.size() ? runs[r + 1].start : length;
            const size_t s = std::max(runs[r].start, a);
            const size_t e = std::min(runEnd, b);
            if (s < e && !VisitRun(story, s, e, *runs[r].atts))
                return false;
        }
    }
    return true;
}

} // namespace Story
