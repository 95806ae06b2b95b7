#include "cmdtargets/PageViewFindTarget.h"

#include "commands/CmdTransaction.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/TextObject.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "text/commands/OwnerFindTarget.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/commands/TextEngineCmd.h"
#include "view/BaseCmdTarget.h"
#include "view/KendrelView.h"

#include <algorithm>

TextCmdHelperOwner* PageViewFindTarget::TextOwner() const
{
    auto* owner = dynamic_cast<TextCmdHelperOwner*>(m_view.GetCurrentTool());
    Story::CSelection* selection = owner ? owner->GetTextSelection(true) : nullptr;
    return selection && selection->GetStory() ? owner : nullptr;
}

DrawObject* PageViewFindTarget::HolderAt(Story::CStory& story, size_t offset)
{
    for (size_t i = 0; i < story.GetLayoutCount(); ++i) {
        Story::CLayout* layout = story.GetLayout(i);
        const Story::CLayPos at = layout ? Story::CVHitTest::Locate(*layout, offset) : Story::CLayPos{};
        if (at.IsValid())
            if (TextObject* holder = TextObject::StoryGetFrameAt(at.column.get()))
                return holder;
    }
    return nullptr;
}

std::vector<Story::CStory*> PageViewFindTarget::GetStories()
{
    if (TextCmdHelperOwner* owner = TextOwner())
        return OwnerFindTarget(*owner).GetStories();
    std::vector<Story::CStory*> stories;
    Story::CRoot* root = m_document.GetStoryRoot();
    if (!root)
        return stories;
    TileEngine* engine = m_view.GetTileEngine();
    DrawObject* current = engine ? engine->GetCurrentSpread() : nullptr;
    for (size_t i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i))
            stories.push_back(story);
    // Stories that begin on the current page come first, in their order.
    std::stable_partition(stories.begin(), stories.end(), [current](Story::CStory* story) {
        DrawObject* holder = current ? HolderAt(*story, 0) : nullptr;
        return holder && holder->GetSpread() == current;
    });
    return stories;
}

Story::CSelection* PageViewFindTarget::GetSelection()
{
    if (TextCmdHelperOwner* owner = TextOwner())
        return owner->GetTextSelection(true);
    // No text edited: a search starts at the beginning of the first story.
    const std::vector<Story::CStory*> stories = GetStories();
    if (stories.empty()) {
        m_start.reset();
        return nullptr;
    }
    if (!m_start || m_start->GetStory() != stories.front())
        m_start.reset(new Story::CSelection(stories.front()));
    m_start->SetCaret(0);
    return m_start.get();
}

bool PageViewFindTarget::ShowRange(Story::CStory* story, size_t from, size_t to, bool caretAtBegin)
{
    if (!story)
        return false;
    DrawObject* holder = HolderAt(*story, from);
    TextCmdHelperOwner* owner = TextOwner();
    const bool editing = owner && owner->GetTextSelection(true)->GetStory() == story;
    if (holder) {
        if (KendrelView* view = m_view.GetKendrelView())
            view->ShowObject(holder);
        else if (TileEngine* engine = m_view.GetTileEngine())
            if (auto* spread = dynamic_cast<Spread*>(holder->GetSpread()))
                engine->ShowSpread(spread);
        // The holder's own text tool takes the match, unless its text is
        // edited already.
        if (!editing) {
            m_view.SelectObject(holder, 0);
            m_view.SetToolByClass(holder->GetEditToolName());
            owner = dynamic_cast<TextCmdHelperOwner*>(m_view.GetCurrentTool());
        }
    }
    // Text past the last frame is shown only in the story already edited.
    if (!owner || (!holder && !editing))
        return false;
    // A tool that has not put its caret anywhere yet takes it in the story.
    if (Story::CSelection* selection = owner->GetTextSelection(true); !selection || !selection->GetStory())
        owner->SetCaret(story->GetFirstLayout(), from);
    return OwnerFindTarget(*owner).ShowRange(story, from, to, caretAtBegin);
}

void PageViewFindTarget::AddDone(Story::CCmd* command)
{
    // Replace All runs without a text tool too: its step still goes on the stack.
    if (!command)
        return;
    CmdTransaction transaction;
    transaction.Open(&m_document, command->GetDescription().c_str());
    transaction.AddDo(Kernel::CPtr<OCCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(command))), nullptr);
    transaction.Close();
}

void PageViewFindTarget::UpdateStories(bool full)
{
    if (Story::CRoot* root = m_document.GetStoryRoot())
        full ? root->FullUpdate() : root->FastUpdate();
}
