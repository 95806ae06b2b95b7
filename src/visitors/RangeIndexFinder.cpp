#include "visitors/RangeIndexFinder.h"

#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CStory.h"

bool RangeIndexFinder::Find(Story::CStory& story, size_t from, size_t to, int startIndex, int length)
{
    m_counter = -1;
    m_counted = 0;
    m_done = false;
    m_startIndex = startIndex;
    m_length = length;
    Walk(story, from, to);
    return m_done;
}

bool RangeIndexFinder::VisitGlyph(Story::CStory&, size_t offset, wchar_t character, const Story::CGlyphAttsDelta&)
{
    if (character == Story::CStory::kParagraphEnd || character == Story::CGlyphPlaceHolder::kCharacter)
        return true;
    ++m_counter;
    if (m_counter >= m_startIndex)
        ++m_counted;
    if (m_counter == m_startIndex)
        m_foundStart = offset;
    if (m_counted >= m_length && m_counter >= m_startIndex) {
        m_done = true;
        m_start = m_foundStart;
        m_end = offset;
        return false;
    }
    return true;
}
