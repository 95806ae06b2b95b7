#include "platform/story/CAnchorPos.h"

#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

CAnchorPos::CAnchorPos(CStory* story, size_t offset)
{
    Set(story, offset);
}

CAnchorPos::CAnchorPos(const CAnchorPos& other)
{
    Set(other.m_story, other.m_offset);
}

CAnchorPos& CAnchorPos::operator=(const CAnchorPos& other)
{
    if (this != &other)
        Set(other.m_story, other.m_offset);
    return *this;
}

CAnchorPos::~CAnchorPos()
{
    Detach();
}

void CAnchorPos::Set(CStory* story, size_t offset)
{
    if (story != m_story) {
        Detach();
        m_story = story;
        Attach();
    }
    m_offset = story ? std::min(offset, story->GetLength()) : 0;
}

void CAnchorPos::Attach()
{
    if (m_story)
        m_story->m_anchors.push_back(this);
}

void CAnchorPos::Detach()
{
    if (!m_story)
        return;
    auto& anchors = m_story->m_anchors;
    anchors.erase(std::find(anchors.begin(), anchors.end(), this));
    m_story = nullptr;
}

} // namespace Story
