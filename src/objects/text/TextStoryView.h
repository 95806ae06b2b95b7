#pragma once
// A story of the text engine as the object walks see it: the page objects
// anchored in its text and its notes. There is one view per story, shared by
// every frame of a chain, so a walk that meets the story twice knows it.
#include "platform/kernel/CRefCount.h"
#include "objects/IStory.h"

#include <vector>

namespace Story {
class CStory;
}

class TextStoryView : public IStory {
public:
    // The story's view; null for null. A view lives while its story has
    // other owners: it is let go on a later call once they are gone.
    static TextStoryView* Of(Story::CStory* story);

    Story::CStory* GetStory() const { return m_story.get(); }
    // Objects held by inline-object glyphs, in text order.
    bool ForEachAnchoredObject(IAnchoredObjectSink& sink) override;
    int GetNoteCount() const override { return static_cast<int>(Notes().size()); }
    IStory* GetNote(int index) override;

    explicit TextStoryView(Story::CStory* story);

private:
    // The bodies of the story's note glyphs, in text order.
    std::vector<Story::CStory*> Notes() const;

    Kernel::CPtr<Story::CStory> m_story;
};
