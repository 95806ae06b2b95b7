#include "platform/story/CCmdAttsChange.h"

#include <algorithm>
#include <typeinfo>

namespace Story {

CCmdAttsChange::CCmdAttsChange(CStory* story, CSelection* selection, size_t from, size_t to)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to))
{
}

bool CCmdAttsChange::Apply()
{
    CStory& story = *GetStory();
    if (m_to > story.GetLength())
        return false;
    m_state = story.GetAttsState();
    SetSelectionAfter(m_from, m_to);
    return Change(story);
}

bool CCmdAttsChange::Unapply()
{
    return GetStory()->RestoreAttsState(m_state);
}

bool CCmdAttsChange::IsSameTarget(const CCmd& next) const
{
    const auto* other = dynamic_cast<const CCmdAttsChange*>(&next);
    return other && typeid(*other) == typeid(*this) && other->GetStory() == GetStory() && other->m_from == m_from
           && other->m_to == m_to;
}

} // namespace Story
