#pragma once
// Walks a story in text order: each paragraph, then the stretches of it
// whose glyph attributes do not change. Visits answer whether the walk goes on.

#include <cstddef>
#include <limits>

namespace Story {

class CGlyphAttsDelta;
class CParaAttsDelta;
class CStory;

class CVisitorLogical {
public:
    virtual ~CVisitorLogical() = default;

    // [start, end) holds the paragraph with its paragraph end.
    virtual bool VisitParagraph(CStory& story, size_t index, size_t start, size_t end, const CParaAttsDelta& atts)
    {
        (void)story, (void)index, (void)start, (void)end, (void)atts;
        return true;
    }
    virtual bool VisitRun(CStory& story, size_t from, size_t to, const CGlyphAttsDelta& atts)
    {
        (void)story, (void)from, (void)to, (void)atts;
        return true;
    }

    // The paragraphs that hold [from, to), their runs clipped to the range.
    bool Walk(CStory& story, size_t from = 0, size_t to = std::numeric_limits<size_t>::max());
};

} // namespace Story
