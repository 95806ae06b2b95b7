#pragma once
// Text effects that frames and table cells do not keep, taken out of a
// story as it is read from an archive: outlines, text transparency and
// colours that are not solid (gradients, bitmaps) become the defaults.
#include "platform/story/CGlyphAttsDelta.h"

#include <cstddef>
#include <vector>

namespace Story {
class CStory;
}

// One change the reduction makes: the attributes over characters from..to.
struct StoryTextEffectChange {
    size_t from;
    size_t to;
    Story::CGlyphAttsDelta change;
};

// What the reduction would change, run by run; empty when nothing.
std::vector<StoryTextEffectChange> GetStoryTextEffectChanges(const Story::CStory& story);
void ReduceStoryTextEffects(Story::CStory* story);
