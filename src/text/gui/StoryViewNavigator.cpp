#include "text/gui/StoryViewNavigator.h"

#include "platform/story/CStory.h"
#include "text/gui/StoryEditorFrame.h"

#include <algorithm>

bool StoryViewNavigator::ShowStory(Story::CStory& story)
{
    if (m_editor.GetStory() != &story)
        m_editor.ShowStory(&story);
    return true;
}

bool StoryViewNavigator::ShowRange(Story::CStory& story, size_t from, size_t to)
{
    ShowStory(story);
    const size_t length = story.GetLength();
    m_editor.SelectRange(std::min(from, length), std::min(to, length));
    return true;
}
