#include "platform/story/CBadGlyphMarker.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CFont.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Story {

size_t CBadGlyphMarker::Mark(CStory& story, size_t from, size_t to)
{
    to = std::min(to, story.GetLength());
    if (!story.GetRoot() || from >= to)
        return 0;
    // Shaping already chose, for each character, a font that has it where
    // any installed font does; what is left uncovered is what nothing shows.
    std::vector<size_t> bad;
    CParagraphCache& cache = story.GetParagraphCache();
    const int unitsPerInch = story.GetRoot()->GetUnitsPerInch();
    const std::wstring& text = story.GetText();
    for (size_t p = story.ParagraphIndex(from); p < story.GetParagraphs().size(); ++p) {
        const CParagraphCache::Entry entry = cache.Get(story, p, unitsPerInch);
        if (entry.start >= to)
            break;
        for (const CShapedParagraph::Item& item : entry.shaped->GetItems()) {
            if (item.isTab || item.object)
                continue;
            // Without a font the system has none at all.
            for (size_t i = entry.start + item.start; i < entry.start + item.end; ++i)
                if (i >= from && i < to && (!item.font || !item.font->Covers(char32_t(text[i]))))
                    bad.push_back(i);
        }
    }
    std::sort(bad.begin(), bad.end());
    CGlyphAttsDelta mark;
    mark.Add(GlyphAttNo::kBadGlyph, CVariant(1));
    for (size_t i = 0; i < bad.size();) {
        size_t j = i + 1;
        while (j < bad.size() && bad[j] == bad[j - 1] + 1)
            ++j;
        story.ApplyDelta(bad[i], bad[j - 1] + 1, mark);
        i = j;
    }
    return bad.size();
}

} // namespace Story
