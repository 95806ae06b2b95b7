#include "text/commands/OwnerFindTarget.h"

#include "commands/CmdTransaction.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"

#include <algorithm>

std::vector<Story::CStory*> OwnerFindTarget::GetStories()
{
    std::vector<Story::CStory*> stories;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CStory* current = selection ? selection->GetStory() : nullptr;
    if (!current)
        return stories;
    stories.push_back(current);
    if (Story::CRoot* root = current->GetRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            if (Story::CStory* story = root->GetStory(i); story != current)
                stories.push_back(story);
    return stories;
}

Story::CSelection* OwnerFindTarget::GetSelection()
{
    return m_owner.GetTextSelection(true);
}

bool OwnerFindTarget::ShowRange(Story::CStory* story, size_t from, size_t to, bool caretAtBegin)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!story || !selection)
        return false;
    // A range in another story: the owner moves there first.
    if (selection->GetStory() != story) {
        m_owner.SetCaret(story->GetFirstLayout(), from);
        selection = m_owner.GetTextSelection(true);
        if (!selection || selection->GetStory() != story)
            return false;
    }
    to = std::min(to, story->GetLength());
    if (caretAtBegin)
        selection->SetRange(to, from);
    else
        selection->SetRange(from, to);
    return true;
}

void OwnerFindTarget::AddDone(Story::CCmd* command)
{
    if (!command)
        return;
    CmdTransaction transaction;
    transaction.Open(m_owner.GetDocument(), command->GetDescription().c_str());
    transaction.AddDo(Kernel::CPtr<OCCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(command))), nullptr);
    transaction.Close();
}

void OwnerFindTarget::UpdateStories(bool full)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    Story::CRoot* root = selection && selection->GetStory() ? selection->GetStory()->GetRoot() : nullptr;
    if (!root)
        return;
    if (full)
        root->FullUpdate();
    else
        root->FastUpdate();
}
