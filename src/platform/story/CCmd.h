#pragma once
// The base of the text engine's commands: done once, then undone and redone
// in turn by the host's transaction, which asks the root to compose after.
// A command may take the one after it into itself (typing a word is one
// step). When given a selection, a command leaves the selection where the
// edit puts it, and puts it back on undo. Shared by reference count.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CSelection.h"

#include <string>

namespace Story {

class CStory;

class CCmd : public Kernel::CRefCount {
public:
    CCmd(CStory* story, CSelection* selection);

    // False (nothing changed) when the command does not fit the story.
    bool Do();
    bool Undo();
    bool Redo();
    bool IsDone() const { return m_done; }

    // Whether `next`, done right after this command, can be taken into it;
    // Merge then takes it (this command stays done and undoes both).
    virtual bool CanMerge(const CCmd& next) const { (void)next; return false; }
    bool Merge(const CCmd& next);
    virtual std::wstring GetDescription() const = 0;
    CStory* GetStory() const { return m_story.get(); }

protected:
    virtual bool Apply() = 0;
    virtual bool Unapply() = 0;
    virtual bool Reapply() { return Apply(); }
    virtual void TakeIn(const CCmd& next) = 0;
    // Where the selection goes after the command and after its undo.
    void SetSelectionAfter(size_t from, size_t to) { m_after = {from, to}; }

private:
    Kernel::CPtr<CStory> m_story;
    Kernel::CPtr<CSelection> m_selection;
    std::vector<CSelection::Range> m_before;
    CSelection::Range m_after{0, 0};
    bool m_done = false;
};

} // namespace Story
