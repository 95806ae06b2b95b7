#include "visitors/StoryFinder.h"

#include <algorithm>

int StoryFinder::VisitFoundStory(IStory* story)
{
    if (!story || std::find(m_stories.begin(), m_stories.end(), story) != m_stories.end())
        return WALK_CONTINUE;
    m_stories.push_back(story);
    if (Has(ANCHORED_OBJECTS))
        VisitStory(story, !Has(MAIN_STORIES_ONLY));
    return WALK_CONTINUE;
}
