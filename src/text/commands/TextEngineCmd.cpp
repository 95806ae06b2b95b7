#include "text/commands/TextEngineCmd.h"

#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

void TextEngineCmd::Compose() const
{
    Story::CStory* story = m_command->GetStory();
    if (!story)
        return;
    if (Story::CRoot* root = story->GetRoot()) {
        root->FastUpdate();
        return;
    }
    // A story in no root composes its own layouts.
    for (size_t i = 0; i < story->GetLayoutCount(); ++i)
        if (Story::CLayout* layout = story->GetLayout(i); layout && !layout->IsValid())
            layout->Compose();
}

void TextEngineCmd::BaseDo(CObject*)
{
    // A command done already (an auto-correction's group) is kept as it is.
    if (m_command && (m_command->IsDone() || m_command->Do()))
        Compose();
}

void TextEngineCmd::Undo()
{
    if (m_command && m_command->Undo())
        Compose();
}

void TextEngineCmd::Redo()
{
    if (m_command && m_command->Redo())
        Compose();
}

bool TextEngineCmd::CanMerge(const OCCmd* next) const
{
    const auto* other = dynamic_cast<const TextEngineCmd*>(next);
    return other && m_command && other->m_command && m_command->IsDone() && other->m_command->IsDone()
           && m_command->CanMerge(*other->m_command);
}

void TextEngineCmd::Merge(OCCmd* next)
{
    if (auto* other = dynamic_cast<TextEngineCmd*>(next))
        m_command->Merge(*other->m_command);
}
