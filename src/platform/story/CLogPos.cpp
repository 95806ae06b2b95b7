#include "platform/story/CLogPos.h"

#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

CLogPos::CLogPos(CStory* story, size_t offset)
    : m_story(story), m_offset(story ? std::min(offset, story->GetLength()) : 0)
{
}

long CLogPos::MoveBy(long n)
{
    if (!m_story)
        return 0;
    const long before = long(m_offset);
    const long target = std::clamp(before + n, 0L, long(m_story->GetLength()));
    m_offset = size_t(target);
    return target - before;
}

void CLogPos::StoryEnd()
{
    if (m_story)
        m_offset = m_story->GetLength();
}

bool CLogPos::IsParagraphStart() const
{
    return m_story && (m_offset == 0 || m_story->GetText()[m_offset - 1] == CStory::kParagraphEnd);
}

bool CLogPos::IsLastParagraph() const
{
    return m_story && m_story->ParagraphIndex(m_offset) + 1 == m_story->GetParagraphs().size();
}

} // namespace Story
