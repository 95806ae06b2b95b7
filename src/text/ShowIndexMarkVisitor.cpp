#include "text/ShowIndexMarkVisitor.h"

#include "platform/story/CGlyphIndex.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/LayoutOptionSwitch.h"

#include <algorithm>

void ShowIndexMarkVisitor::Visit(Story::CRoot& root)
{
    SwitchLayoutOption(root, Story::CLayout::kShowIndex, m_show,
                       [](Story::CStory& story) { return FindStoryIndexMark(story); });
}

bool FindStoryIndexMark(const Story::CStory& story)
{
    const auto& objects = story.GetPlaceHolders();
    return std::any_of(objects.begin(), objects.end(),
                       [](const auto& object) { return dynamic_cast<const Story::CGlyphIndex*>(object.second.get()); });
}

bool FindDocumentIndexMark(const Story::CRoot& root)
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i)
        if (FindStoryIndexMark(*root.GetStory(i)))
            return true;
    return false;
}
