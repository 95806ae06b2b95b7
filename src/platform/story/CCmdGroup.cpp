#include "platform/story/CCmdGroup.h"

#include "platform/story/CStory.h"

namespace Story {

CCmdGroup::CCmdGroup(CStory* story, CSelection* selection, std::wstring description)
    : CCmd(story, selection), m_description(std::move(description))
{
}

bool CCmdGroup::AddDo(CCmd* command)
{
    if (!command || IsDone())
        return false;
    Kernel::CPtr<CCmd> keep(command);
    if (!command->IsDone() && !command->Do())
        return false;
    m_commands.push_back(keep);
    return true;
}

bool CCmdGroup::Apply()
{
    // Added commands are done already; the group only takes them as its step.
    return true;
}

bool CCmdGroup::Unapply()
{
    for (size_t i = m_commands.size(); i-- > 0;)
        if (!m_commands[i]->Undo()) {
            // Put back what was undone so the group stays whole.
            for (size_t j = i + 1; j < m_commands.size(); ++j)
                m_commands[j]->Redo();
            return false;
        }
    return true;
}

bool CCmdGroup::Reapply()
{
    for (size_t i = 0; i < m_commands.size(); ++i)
        if (!m_commands[i]->Redo()) {
            for (size_t j = i; j-- > 0;)
                m_commands[j]->Undo();
            return false;
        }
    return true;
}

} // namespace Story
