#include "text/TextFilterManager.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

const wchar_t TextFilterManager::kNativeImport[] = L"{68A21BB8-A15E-489F-9983-88D02F1CA065}";

namespace {

const wchar_t kSection[] = L"TextFilters";

} // namespace

TextFilterManager& TextFilterManager::Get()
{
    static TextFilterManager manager;
    return manager;
}

TextFilterManager::TextFilterManager()
    : m_formats{{L"{5ABACAB9-4300-49EA-91DD-C693F393B19C}", L"Scrivane", L"zpt"},
                {L"{AEF8F905-40C8-46E0-AE70-FF3481FDF922}", L"Text File", L"txt"},
                {L"{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}", L"Rich Text Format", L"rtf"},
                {L"{5822D93C-57D9-42F2-8A8F-7CB97A571BF9}", L"Word 2007 Format", L"docx"}},
      m_choices(m_formats.size(), kNativeImport)
{
}

std::wstring TextFilterManager::GetFormatGuid(int index) const
{
    return index >= 0 && size_t(index) < m_formats.size() ? m_formats[size_t(index)].id : std::wstring();
}

int TextFilterManager::GetCurrentFormatIndex() const
{
    for (size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i].id == m_current)
            return int(i);
    return int(m_formats.size());
}

void TextFilterManager::SetCurrentFormat(const std::wstring& id)
{
    m_current = id;
    SaveSettings();
}

TextFilterManager::Format TextFilterManager::FindFormatByExtension(const std::filesystem::path& path) const
{
    std::wstring extension = OCFromPath(path.extension());
    if (!extension.empty())
        extension.erase(0, 1);
    Format found;
    for (const Format& format : m_formats)
        if (OCAsciiEqualNoCase(format.extension, extension))
            found = format;  // the last format of the extension wins
    return found;
}

std::wstring TextFilterManager::BuildFileFilter() const
{
    std::wstring entries, extensions;
    for (const Format& format : m_formats) {
        entries += (entries.empty() ? L"" : L"|") + format.name + L" (*." + format.extension + L")|*." + format.extension;
        extensions += (extensions.empty() ? L"" : L";") + std::wstring(L"*.") + format.extension;
    }
    return entries + L"|All Text Files|" + extensions + L"|All Files|*.*||";
}

std::wstring TextFilterManager::GetOutputType(const std::wstring& id) const
{
    for (size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i].id == id)
            return m_choices[i] == kNativeImport ? id : std::wstring();
    return {};
}

int TextFilterManager::ConvertFile(const std::filesystem::path& output, const std::filesystem::path& source,
                                   const std::wstring& id) const
{
    // No converter filter exists here: every format is the engine's own or unknown.
    (void)output, (void)source, (void)id;
    return kNoFilter;
}

void TextFilterManager::LoadSettings()
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    if (!settings)
        return;
    std::wstring current;
    if (settings->Get(kSection, L"CurrentFormat", current) && !current.empty())
        m_current = current;
    else
        m_current = GetFormatGuid(settings->GetInt(kSection, L"CurrentType", -1));
}

void TextFilterManager::SaveSettings() const
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    if (!settings)
        return;
    for (size_t i = 0; i < m_formats.size(); ++i)
        settings->Set(kSection, m_formats[i].id, m_choices[i]);
    settings->Set(kSection, L"CurrentFormat", m_current);
}
