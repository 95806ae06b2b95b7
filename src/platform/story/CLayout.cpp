#include "platform/story/CLayout.h"

#include <algorithm>

namespace Story {

VT_IMPLEMENT_DYNCREATE(CLayout, CObject)

bool CLayout::Set(int option, bool on)
{
    if (option < 0 || option >= kOptionCount)
        return false;
    const uint32_t bit = uint32_t(1) << option;
    m_options = on ? (m_options | bit) : (m_options & ~bit);
    return true;
}

bool CLayout::Get(int option) const
{
    return option >= 0 && option < kOptionCount && (m_options & (uint32_t(1) << option)) != 0;
}

bool CLayout::AppendColumn(CColumn* column)
{
    if (!column || std::find(m_columns.begin(), m_columns.end(), column) != m_columns.end())
        return false;
    m_columns.emplace_back(column);
    return true;
}

bool CLayout::RemoveColumn(CColumn* column)
{
    auto it = std::find(m_columns.begin(), m_columns.end(), column);
    if (it == m_columns.end())
        return false;
    m_columns.erase(it);
    return true;
}

} // namespace Story
