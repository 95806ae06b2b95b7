#include "app/dialogs/FileDialogRules.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/OCRegistry.h"

#include <cwctype>

namespace FileDialogRules {

std::wstring OpenFilterExtension(const std::wstring& pattern)
{
    size_t start = 0;
    while (start < pattern.size() && (pattern[start] == L'*' || pattern[start] == L'.'))
        ++start;
    const size_t end = pattern.find_first_of(L"|;", start);
    return pattern.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

std::wstring SaveFilterExtension(const std::wstring& pattern)
{
    const size_t dot = pattern.rfind(L'.');
    if (dot == std::wstring::npos)
        return {};
    std::wstring tail = pattern.substr(dot);
    size_t i = 0;
    while (i < tail.size() && (tail[i] == L'.' || std::iswalnum(tail[i])))
        ++i;
    return tail.substr(0, i);
}

bool IsTemplateExtension(const std::wstring& extension, const std::wstring& templateExtension)
{
    auto bare = [](std::wstring text) {
        while (!text.empty() && text.front() == L'.')
            text.erase(0, 1);
        for (wchar_t& c : text)
            c = static_cast<wchar_t>(std::towlower(c));
        return text;
    };
    const std::wstring a = bare(extension);
    return !a.empty() && a == bare(templateExtension);
}

std::wstring ReplaceExtension(const std::wstring& name, const std::wstring& extension)
{
    const bool bareDot = extension == L".";
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos)
        return bareDot || extension.empty() ? name : name + extension;
    const std::wstring ext = extension.empty() || extension[0] != L'.' ? extension : extension.substr(1);
    return name.substr(0, dot + 1) + ext;
}

} // namespace FileDialogRules

std::filesystem::path OpenDialogFolders::OnTypeChange(bool toTemplate, const std::filesystem::path& current)
{
    m_openAsUntitled = false;
    std::filesystem::path target;
    if (toTemplate) {
        if (current != m_templates)
            m_documents = current;
        target = m_templates;
        if (m_settings)
            m_openAsUntitled = m_settings->GetInt(L"", L"File Open Template Untitled", 0) != 0;
    } else if (!m_documents.empty()) {
        if (current != m_templates)
            m_documents = current;
        target = m_documents;
    }
    return target == current ? std::filesystem::path() : target;
}

void OpenDialogFolders::SetOpenAsUntitled(bool on, bool templateTypeCurrent)
{
    m_openAsUntitled = on;
    if (templateTypeCurrent && m_settings)
        m_settings->Set(L"", L"File Open Template Untitled", on ? 1 : 0);
}

void OpenDialogFolders::Remember(const std::filesystem::path& chosen, int filterIndex, bool templateType,
                                 const std::wstring& locationKey)
{
    if (!m_settings)
        return;
    OCRegistry::Batch batch(*m_settings);
    std::wstring folder = OCFromPath(chosen.parent_path());
    if (!folder.empty() && folder.back() != L'/')
        folder += L'/';
    m_settings->Set(L"", locationKey.empty() ? L"File Load Location" : locationKey, folder);
    m_settings->Set(L"", L"File Open Filter", filterIndex);
    if (templateType)
        m_settings->Set(L"", L"File Open Template Untitled", m_openAsUntitled ? 1 : 0);
}

std::filesystem::path SaveDialogFolders::OnTypeChange(bool toTemplate, const std::filesystem::path& current)
{
    std::filesystem::path target;
    if (toTemplate) {
        m_documents = current;
        target = m_templates.empty() ? m_userTemplates : m_templates;
        m_templates.clear();
    } else {
        if (m_templates.empty())
            m_templates = current;
        target = m_documents;
        m_documents.clear();
    }
    return target;
}
