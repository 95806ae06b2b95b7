#include "app/sitemanager/FontMapEdit.h"

#include <algorithm>

FontMapEdit::FontMapEdit(OCFontMap& map, std::wstring fullFace) : m_map(map)
{
    m_mapping.fullFace = std::move(fullFace);
    Reload();
}

void FontMapEdit::Reload()
{
    if (const OCMappedFonts* held = m_map.GetMapFullFace(m_mapping.fullFace))
        m_mapping = *held;
    else
        m_mapping.substitutes.clear();
}

std::wstring FontMapEdit::EntryText(const OCMappedFont& font)
{
    const wchar_t* mark = font.state == 1 ? L"?" : font.state == 3 ? L"!" : L"";
    return mark + font.fullFace;
}

std::wstring FontMapEdit::FullFace(const std::wstring& family, bool bold, bool italic)
{
    return family + (bold ? L" Bold" : L"") + (italic ? L" Italic" : L"");
}

bool FontMapEdit::IsSubstitute(const std::wstring& fullFace) const
{
    return std::any_of(m_mapping.substitutes.begin(), m_mapping.substitutes.end(),
        [&](const OCMappedFont& font) { return font.fullFace == fullFace; });
}

std::vector<std::wstring> FontMapEdit::Candidates(
    const std::vector<std::wstring>& families, bool bold, bool italic) const
{
    std::vector<std::wstring> offered;
    for (const std::wstring& family : families)
        if (!family.empty() && !IsSubstitute(FullFace(family, bold, italic)))
            offered.push_back(family);
    return offered;
}

bool FontMapEdit::Add(const std::wstring& fullFace)
{
    if (fullFace.empty() || m_mapping.fullFace.empty() || IsSubstitute(fullFace))
        return false;
    m_mapping.substitutes.push_back({fullFace, 0});
    Write();
    return true;
}

bool FontMapEdit::Delete(size_t index)
{
    if (index >= m_mapping.substitutes.size())
        return false;
    m_mapping.substitutes.erase(m_mapping.substitutes.begin() + static_cast<std::ptrdiff_t>(index));
    Write();
    return true;
}

bool FontMapEdit::MoveBy(size_t index, int by)
{
    const auto target = static_cast<std::ptrdiff_t>(index) + by;
    if (index >= m_mapping.substitutes.size() || target < 0
        || target >= static_cast<std::ptrdiff_t>(m_mapping.substitutes.size()))
        return false;
    auto& list = m_mapping.substitutes;
    const OCMappedFont moved = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    list.insert(list.begin() + target, moved);
    Write();
    return true;
}

void FontMapEdit::Clear()
{
    m_mapping.substitutes.clear();
    Write();
}

void FontMapEdit::Write()
{
    m_map.SetMapping(m_mapping);
}
