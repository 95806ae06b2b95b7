#pragma once
// Where a text frame sat, for taking it out of the document and putting it
// back (delete and undo): besides the frame's place in the object tree, its
// place in its layout's chain and, for the only frame of a story, the story
// itself, which goes out of the root with the frame and comes back with it.
// While captured, the connection holds the story and layout it took out.

#include "objects/TreeConnection.h"
#include "platform/kernel/CRefCount.h"

namespace Story {
class CLayout;
class CRoot;
class CStory;
} // namespace Story

class FrameLayout;
class ITextFrame;

class FrameConnection : public TreeConnection {
public:
    // node is the frame's object in the tree; frame its text side.
    FrameConnection(Tree* node, ITextFrame* frame);
    ~FrameConnection() override;

    int GetFrameIndex() const { return m_frameIndex; }
    // The story's index in its root when the story goes with the frame, else -1.
    int GetStoryIndex() const { return m_storyIndex; }

    // The tree place holds, the layout still has this frame at its index
    // and, when the story goes with the frame, the story is still the
    // layout's, at its index in its root.
    bool IsUnchanged() const override;
    // The frame leaves its layout (and the story its root), then its tree.
    void Capture() override;
    // The frame comes back to its tree, the story to the head of the root,
    // the frame to its index in the chain; the chain composes again from
    // the start when the frame was the first.
    void Restore() override;
    // Gives up what it holds, then destroys the frame's object.
    void DeleteObject() override;
    // Gives up the story and layout held while captured.
    void ReleaseText();

private:
    ITextFrame* m_frame;
    Story::CRoot* m_root = nullptr;
    Story::CStory* m_story = nullptr;
    FrameLayout* m_layout = nullptr;
    int m_frameIndex = -1;
    int m_storyIndex = -1;
    Kernel::CPtr<Story::CStory> m_heldStory;
    Kernel::CPtr<Story::CLayout> m_heldLayout;
};
