#include "text/TocDefinitions.h"

#include <algorithm>

void TocDefinitions::Add(Story::CTocAtts* atts)
{
    if (!atts)
        return;
    m_list.emplace_back(atts);
    if (!m_current)
        m_current.reset(atts);
}

bool TocDefinitions::Remove(const Story::CTocAtts* atts)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& item) { return item.get() == atts; });
    if (it == m_list.end())
        return false;
    m_list.erase(it);
    if (m_current.get() == atts)
        m_current = m_list.empty() ? Kernel::CPtr<Story::CTocAtts>() : m_list.front();
    return true;
}

bool TocDefinitions::Contains(const Story::CTocAtts* atts) const
{
    return std::any_of(m_list.begin(), m_list.end(), [&](const auto& item) { return item.get() == atts; });
}

Story::CTocAtts* TocDefinitions::Find(const std::wstring& name, bool create)
{
    if (name.empty())
        return nullptr;
    for (const auto& atts : m_list)
        if (atts->GetName() == name)
            return atts.get();
    if (!create)
        return nullptr;
    Kernel::CPtr<Story::CTocAtts> made(new Story::CTocAtts(name));
    Add(made.get());
    return made.get();
}
