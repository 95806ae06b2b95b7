#include "platform/story/CStyleSheet.h"

namespace Story {

void CStyleSheet::AddStyle(std::wstring name, Kind kind)
{
    m_styles[std::move(name)] = kind;
}

bool CStyleSheet::RemoveStyle(std::wstring_view name)
{
    auto it = m_styles.find(name);
    if (it == m_styles.end())
        return false;
    m_styles.erase(it);
    return true;
}

CStyleSheet::Kind CStyleSheet::GetKind(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? Kind::None : it->second;
}

} // namespace Story
