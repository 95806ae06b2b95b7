#pragma once
// The least a text story offers the object walks: the objects anchored in its
// text, in text order, and its notes (stories of their own). A text object
// offers its stories by index.
class Tree;

class IAnchoredObjectSink {
public:
    virtual ~IAnchoredObjectSink() = default;
    // False stops the story's walk over its anchored objects.
    virtual bool OnAnchoredObject(Tree* object) = 0;
};

class IStory {
public:
    virtual ~IStory() = default;
    // Hands each anchored object to the sink until the sink answers false;
    // false when it was stopped.
    virtual bool ForEachAnchoredObject(IAnchoredObjectSink& sink) = 0;
    virtual int GetNoteCount() const = 0;
    virtual IStory* GetNote(int index) = 0;
};

class IStoryOwner {
public:
    virtual ~IStoryOwner() = default;
    // Null past the last story (a frame has one, a table one per cell).
    virtual IStory* GetStoryView(int index) = 0;
};
