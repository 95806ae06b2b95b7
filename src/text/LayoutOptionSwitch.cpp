#include "text/LayoutOptionSwitch.h"

#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <vector>

void SwitchLayoutOption(Story::CRoot& root, int option, bool on, bool (*affected)(Story::CStory&))
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i) {
        Story::CStory& story = *root.GetStory(i);
        // Only layouts whose option changes lay their text out again: the
        // view applies every option each time it opens or one of them changes.
        std::vector<Story::CLayout*> changed;
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            if (Story::CLayout* layout = story.GetLayout(l); layout->Get(option) != on) {
                layout->Set(option, on);
                changed.push_back(layout);
            }
        if (changed.empty() || (affected && !affected(story)))
            continue;
        for (Story::CLayout* layout : changed)
            layout->Invalidate();
    }
}
