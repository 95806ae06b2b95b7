#include "commands/text/StoryRecompose.h"

#include "platform/story/CStory.h"

void UncomposeStory(Story::CStory* story)
{
    if (!story)
        return;
    for (size_t i = 0; i < story->GetLayoutCount(); ++i)
        if (Story::CLayout* layout = story->GetLayout(i))
            layout->Invalidate();
}
