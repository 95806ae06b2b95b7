#pragma once
// What a spread needs of an object that shows a story, to compose the story
// again when the numbering its page-number fields show has changed.

class ISpreadStoryFrame {
public:
    virtual ~ISpreadStoryFrame() = default;

    // The story shown: the frames of one chain answer the same key, so the
    // story is composed once. Null when the object shows none.
    virtual const void* GetStoryKey() const = 0;
    // The story holds fields (page numbers and the like); a composition
    // that kept their old text must be thrown away first.
    virtual bool HasStoryFields() const = 0;
    virtual void UncomposeStory() = 0;
    virtual void ComposeStory() = 0;
};
