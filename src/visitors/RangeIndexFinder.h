#pragma once
// The text positions of a run of characters given by index within a range of
// a story (the thesaurus looks up the word it is given this way). Only
// characters count: paragraph ends and objects or fields in the text do not.
#include "platform/story/CVisitorGlyph.h"

#include <cstddef>

class RangeIndexFinder : public Story::CVisitorGlyph {
public:
    // The start is the position of the character whose index in the range is
    // startIndex (from 0), the end that of the character `length` characters
    // on (the last one counted; a length of 0 or less ends on the start
    // character). False, and the positions untouched, when the range is too
    // short.
    bool Find(Story::CStory& story, size_t from, size_t to, int startIndex, int length);
    void GetRange(size_t& start, size_t& end) const
    {
        start = m_start;
        end = m_end;
    }

    bool VisitGlyph(Story::CStory& story, size_t offset, wchar_t character, const Story::CGlyphAttsDelta& atts) override;

private:
    int m_counter = -1;
    int m_counted = 0;
    int m_length = 0;
    int m_startIndex = 0;
    size_t m_start = 0;
    size_t m_end = 0;
    size_t m_foundStart = 0;
    bool m_done = false;
};
