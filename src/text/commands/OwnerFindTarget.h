#pragma once
// What find and replace searches when a text command owner serves it (the
// story editor): the stories of the owner's root, the owner's selection,
// matches shown by selecting them, replacements as steps of the document's
// undo stack.
#include "text/FindReplaceTool.h"

class TextCmdHelperOwner;

class OwnerFindTarget : public IFindReplaceTarget {
public:
    explicit OwnerFindTarget(TextCmdHelperOwner& owner) : m_owner(owner) { }

    // The selection's story first, then the root's others.
    std::vector<Story::CStory*> GetStories() override;
    Story::CSelection* GetSelection() override;
    bool ShowRange(Story::CStory* story, size_t from, size_t to, bool caretAtBegin) override;
    void AddDone(Story::CCmd* command) override;
    void UpdateStories(bool full) override;

private:
    TextCmdHelperOwner& m_owner;
};
