#include "text/LayoutOptionSwitch.h"

#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

void SwitchLayoutOption(Story::CRoot& root, int option, bool on, bool (*affected)(Story::CStory&))
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i) {
        Story::CStory& story = *root.GetStory(i);
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            story.GetLayout(l)->Set(option, on);
        if (affected && !affected(story))
            continue;
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            story.GetLayout(l)->Invalidate();
    }
}
