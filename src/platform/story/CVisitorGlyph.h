#pragma once
// Called for each character of a range of a story, in text order, with the
// glyph attributes it carries. Visits answer whether the walk goes on.

#include <cstddef>
#include <limits>

namespace Story {

class CGlyphAttsDelta;
class CStory;

class CVisitorGlyph {
public:
    virtual ~CVisitorGlyph() = default;
    virtual bool VisitGlyph(CStory& story, size_t offset, wchar_t character, const CGlyphAttsDelta& atts) = 0;

    bool Walk(CStory& story, size_t from = 0, size_t to = std::numeric_limits<size_t>::max());
};

} // namespace Story
