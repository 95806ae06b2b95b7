#pragma once
// Marks the characters of a story that no installed font can show (they
// would be drawn as a missing-glyph box, and a page cannot show them
// either), so that the text they came in with can be told apart.

#include <cstddef>
#include <limits>

namespace Story {

class CStory;

class CBadGlyphMarker {
public:
    // Sets the bad-glyph mark on each such character of [from, to) and
    // answers how many were marked. Tabs, breaks and objects in the text
    // are never marked. A story outside a root has no fonts to ask: none.
    static size_t Mark(CStory& story, size_t from = 0, size_t to = std::numeric_limits<size_t>::max());
};

} // namespace Story
