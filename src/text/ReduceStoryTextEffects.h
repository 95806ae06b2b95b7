#pragma once
// Text effects that frames and table cells do not keep, taken out of a
// story as it is read from an archive: outlines, text transparency and
// colours that are not solid (gradients, bitmaps) become the defaults.
namespace Story {
class CStory;
}

void ReduceStoryTextEffects(Story::CStory* story);
