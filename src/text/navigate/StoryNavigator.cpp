#include "text/navigate/StoryNavigator.h"

#include "objects/text/TextObject.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

void StoryNavigator::Setup(bool scroll, IAvoidedWindow* window)
{
    if (scroll)
        m_zoom = false;
    m_scroll = scroll;
    m_window = window;
}

DrawObject* StoryNavigator::GetObjectOfStory(const Story::CStory& story)
{
    const Story::CLayout* layout = story.GetFirstLayout();
    const Story::CColumn* column = layout ? layout->GetFirstColumn() : nullptr;
    return column ? TextObject::StoryGetFrameAt(column) : nullptr;
}
