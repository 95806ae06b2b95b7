#pragma once
// Collects the stories of what is walked, in walk order, each once.
#include "visitors/StoryVisitor.h"

#include <vector>

class StoryFinder : public StoryVisitor {
public:
    StoryFinder(uint32_t storyFlags, uint32_t visitorFlags) : StoryVisitor(storyFlags, visitorFlags) {}
    int VisitFoundStory(IStory* story) override;
    const std::vector<IStory*>& GetStories() const { return m_stories; }

private:
    std::vector<IStory*> m_stories;
};
