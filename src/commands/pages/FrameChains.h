#pragma once
// Text-frame chains among copies of frames: the copies of a chain's frames,
// made one by one (each with its own copy of the story), are joined again
// into one chain with one story, in the chain's order, whatever order and
// whatever pages they were made in.
#include <map>
#include <vector>

class DrawObject;
class Frame;
namespace Story {
class CRoot;
}

class FrameChains {
public:
    // The copies of the sources, index for index (the lists stop at the
    // first missing object or at a copy whose source is not a frame).
    // Copies of frames met in earlier calls are linked to as well.
    void Relink(const std::vector<DrawObject*>& copies, const std::vector<DrawObject*>& sources);

    // `next`, and the frames after it in its chain, follow `first` in its
    // chain; a chain left without frames gives up its story.
    static void Link(Frame* first, Frame* next);
    // Copies made from another document hold their stories in that
    // document's root: they go to the root given.
    static void MoveStoriesTo(const std::vector<DrawObject*>& copies, Story::CRoot* root);

private:
    std::map<const Frame*, Frame*> m_copies;
};
