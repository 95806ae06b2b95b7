#include "platform/story/CVisitorGlyph.h"

#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

bool CVisitorGlyph::Walk(CStory& story, size_t from, size_t to)
{
    to = std::min(to, story.GetLength());
    const auto& runs = story.GetGlyphRuns();
    const std::wstring& text = story.GetText();
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t runEnd = r + 1 < runs.size() ? runs[r + 1].start : text.size();
        for (size_t i = std::max(runs[r].start, from); i < std::min(runEnd, to); ++i)
            if (!VisitGlyph(story, i, text[i], *runs[r].atts))
                return false;
    }
    return true;
}

} // namespace Story
