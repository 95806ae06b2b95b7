#include "objects/text/PathTextConnection.h"

#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <algorithm>

PathTextConnection::PathTextConnection(PathTextObject* object) : TreeConnection(object, false)
{
    for (const auto& curve : object->GetCurves()) {
        Story::CStory* story = curve->GetStory();
        if (!story)
            continue;
        if (!m_root)
            m_root = story->GetRoot();
        m_records.emplace_back(story, m_root ? m_root->IndexOf(story) : -1);
    }
}

bool PathTextConnection::IsUnchanged() const
{
    if (!TreeConnection::IsUnchanged() || !m_root)
        return false;
    for (const auto& [story, index] : m_records)
        if (m_root->IndexOf(story) != index)
            return false;
    return true;
}

void PathTextConnection::Capture()
{
    if (m_root)
        for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
            m_root->Remove(it->first);
    TreeConnection::Capture();
}

void PathTextConnection::Restore()
{
    TreeConnection::Restore();
    if (!m_root)
        return;
    // An index past the list's end (the root changed meanwhile) appends.
    for (const auto& [story, index] : m_records)
        if (m_root->IndexOf(story) < 0)
            m_root->Insert(size_t(std::clamp<int>(index, 0, int(m_root->GetStoryCount()))), story);
}

void PathTextConnection::DeleteObject()
{
    m_records.clear();
    TreeConnection::DeleteObject();
}
