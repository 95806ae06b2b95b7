#pragma once
// Which characters of a story carry the bad-glyph mark, as '1' and '.'.

#include "platform/story/CGlyphAtts.h"
#include "platform/story/CStory.h"

#include <string>

namespace story_test {

inline std::string BadGlyphMarks(const Story::CStory& story)
{
    std::string out;
    for (size_t i = 0; i < story.GetLength(); ++i) {
        Story::CGlyphAtts flat;
        flat.Apply(*story.GetGlyphAtts(i));
        out += flat.badGlyph ? '1' : '.';
    }
    return out;
}

} // namespace story_test
