#pragma once
// How the open and save dialogs treat their file types: the extension of a
// filter, the swap of a name's extension, and the move between the
// documents folder and the user's templates folder when the type changes.
#include <filesystem>
#include <string>

class OCRegistry;

namespace FileDialogRules {

// The open dialog's view of a pattern: "*.vtt;*.x" gives "vtt".
std::wstring OpenFilterExtension(const std::wstring& pattern);
// The save dialog's view: from the last '.' on, the '.' and the letters
// and digits after it ("*.vtp" gives ".vtp").
std::wstring SaveFilterExtension(const std::wstring& pattern);
// Case aside, with or without the leading dot.
bool IsTemplateExtension(const std::wstring& extension, const std::wstring& templateExtension);
// The part after the name's last '.' replaced by the extension (given with
// its dot); a name without '.' gets it appended; a bare "." is never added.
std::wstring ReplaceExtension(const std::wstring& name, const std::wstring& extension);

} // namespace FileDialogRules

// The open dialog's folder and "Open as untitled" state across type changes.
class OpenDialogFolders {
public:
    OpenDialogFolders(std::filesystem::path templatesFolder, OCRegistry* settings)
        : m_templates(std::move(templatesFolder)), m_settings(settings)
    {
    }
    // The folder to move to (empty: stay) when the type changes; `current`
    // is the dialog's folder now.
    std::filesystem::path OnTypeChange(bool toTemplate, const std::filesystem::path& current);
    bool GetOpenAsUntitled() const { return m_openAsUntitled; }
    // The box was clicked; remembered at once for templates.
    void SetOpenAsUntitled(bool on, bool templateTypeCurrent);
    // After OK: the chosen file's folder and filter, and for templates the box.
    void Remember(const std::filesystem::path& chosen, int filterIndex, bool templateType, const std::wstring& locationKey);
    const std::filesystem::path& GetDocumentFolder() const { return m_documents; }
    void SetDocumentFolder(std::filesystem::path folder) { m_documents = std::move(folder); }

private:
    std::filesystem::path m_templates;
    OCRegistry* m_settings;
    std::filesystem::path m_documents;
    bool m_openAsUntitled = false;
};

// The save dialog's pair of folders across type changes.
class SaveDialogFolders {
public:
    SaveDialogFolders(std::filesystem::path documents, std::filesystem::path templates,
                      std::filesystem::path userTemplates)
        : m_documents(std::move(documents)), m_templates(std::move(templates)), m_userTemplates(std::move(userTemplates))
    {
    }
    // The folder to move to (empty: stay).
    std::filesystem::path OnTypeChange(bool toTemplate, const std::filesystem::path& current);

private:
    std::filesystem::path m_documents, m_templates, m_userTemplates;
};
