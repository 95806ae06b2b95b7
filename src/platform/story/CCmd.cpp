#include "platform/story/CCmd.h"

#include "platform/story/CStory.h"

namespace Story {

CCmd::CCmd(CStory* story, CSelection* selection) : m_story(story), m_selection(selection)
{
    if (m_selection)
        m_before = m_selection->GetRanges();
}

bool CCmd::Do()
{
    if (m_done || !m_story || !Apply())
        return false;
    m_done = true;
    if (m_selection)
        m_selection->SetRange(m_after.from, m_after.to);
    return true;
}

bool CCmd::Undo()
{
    if (!m_done || !Unapply())
        return false;
    m_done = false;
    if (m_selection && !m_before.empty()) {
        m_selection->SetRange(m_before.front().from, m_before.front().to);
        for (size_t i = 1; i < m_before.size(); ++i)
            m_selection->FastAddRange(m_before[i].from, m_before[i].to);
    }
    return true;
}

bool CCmd::Redo()
{
    if (m_done || !Reapply())
        return false;
    m_done = true;
    if (m_selection)
        m_selection->SetRange(m_after.from, m_after.to);
    return true;
}

bool CCmd::Merge(const CCmd& next)
{
    if (!m_done || !next.m_done || !CanMerge(next))
        return false;
    TakeIn(next);
    m_after = next.m_after;
    return true;
}

} // namespace Story
