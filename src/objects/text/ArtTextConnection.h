#pragma once
// Where an artistic text sat, for taking it out of the document and putting
// it back (delete and undo): besides its place in the object tree, its
// story, which leaves the story root with it and comes back at the head of
// the root's list.

#include "objects/TreeConnection.h"
#include "platform/kernel/CRefCount.h"

class ArtTextObject;
namespace Story {
class CColumn;
class CLayout;
class CRoot;
class CStory;
} // namespace Story

class ArtTextConnection : public TreeConnection {
public:
    explicit ArtTextConnection(ArtTextObject* object);
    ~ArtTextConnection() override;

    int GetStoryIndex() const { return m_storyIndex; }

    // The tree place holds, the story exists and is still in the recorded root.
    bool IsUnchanged() const override;
    // The story leaves its root and the object, then the object its tree.
    void Capture() override;
    // The object comes back to its tree, then takes its story again, which
    // goes to the head of the root's list.
    void Restore() override;
    // Gives up the text, then destroys the object.
    void DeleteObject() override;
    void ReleaseText();

private:
    ArtTextObject* m_object;
    Story::CRoot* m_root = nullptr;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
    int m_storyIndex = -1;
};
