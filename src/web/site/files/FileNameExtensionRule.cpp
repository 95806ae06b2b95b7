#include "web/site/files/FileNameExtensionRule.h"

#include <algorithm>
#include <cwctype>

namespace {

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Without its dot; "" when the name has none.
std::wstring Extension(const std::wstring& name)
{
    const size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

std::wstring Stem(const std::wstring& name)
{
    const size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

} // namespace

FileNameExtensionRule::FileNameExtensionRule(const std::wstring& currentName, bool extensionMayChange,
                                             const std::wstring& allowed, const std::wstring& defaultExtension)
    : FileNameExtensionRule(allowed, defaultExtension)
{
    if (!extensionMayChange)
        m_current = Lower(Extension(currentName));
}

FileNameExtensionRule::FileNameExtensionRule(const std::wstring& allowed, const std::wstring& defaultExtension)
    : m_default(defaultExtension)
{
    size_t start = 0;
    while (start <= allowed.size()) {
        const size_t end = std::min(allowed.find_first_of(L",;", start), allowed.size());
        if (end > start)
            m_allowed.push_back(Lower(allowed.substr(start, end - start)));
        start = end + 1;
    }
}

bool FileNameExtensionRule::Validate(std::wstring& name, const Confirm& confirm) const
{
    const std::wstring extension = Lower(Extension(name));
    if (!m_current.empty() && extension != m_current) {
        const std::wstring proposal = Stem(name) + L"." + m_current;
        if (confirm && !confirm(L"You cannot change the extension of this file's name.\r\nDo you wish to name it " +
                                proposal + L" ?"))
            return false;
        name = proposal;
        return true;
    }
    if (!m_allowed.empty() && std::find(m_allowed.begin(), m_allowed.end(), extension) == m_allowed.end() &&
        extension != Lower(m_default)) {
        const std::wstring proposal = Stem(name) + L"." + (m_default.empty() ? m_allowed.front() : m_default);
        if (confirm && !confirm(L"This file's name must have a valid extension\r\nDo you wish to name it " + proposal +
                                L" ?"))
            return false;
        name = proposal;
    }
    return true;
}
