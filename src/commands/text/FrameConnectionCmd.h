#pragma once
// Connects a text frame into the story of the selected frame (directly
// after it in the chain), or disconnects a frame from its chain, giving it
// a story of its own. Undo puts the frame back at its place in its old
// chain; a story left without frames leaves the story root while the
// command holds it and comes back at its own place.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

class Frame;
class FrameLayout;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

class FrameConnectionCmd : public SelectionCmd {
public:
    FrameConnectionCmd(Frame* frame, bool connect);
    std::wstring GetDescription(int) const override { return m_connect ? L"Connect Frame" : L"Disconnect Frame"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    // A frame's place in a chain and, for a chain's only frame, its story's
    // place in the root.
    struct Place {
        Kernel::CPtr<FrameLayout> layout;
        int index = -1;
        Kernel::CPtr<Story::CStory> story;
        Story::CRoot* root = nullptr;
        int storyIndex = -1;
    };
    Frame* Anchor() const;
    Place TakeOut() const;
    void PutBack(const Place& place) const;
    void Hint(int hint) const;

    Frame* m_frame; // not owned
    bool m_connect;
    Place m_old;        // where the frame was before the first run
    Place m_own;        // disconnected: the story the frame was given
    bool m_ran = false; // the frame has a place recorded
};
