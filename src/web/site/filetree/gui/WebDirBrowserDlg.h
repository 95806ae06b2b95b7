#pragma once
// Where a file goes in the published site: a folder of the site's folder
// tree, and in the second form also the file's name (or its default name).
// A folder can be made on the spot, as an undoable step of its own.
#include "web/site/files/FileNameExtensionRule.h"

#include <wx/dialog.h>

#include <functional>
#include <optional>
#include <string>

class KendrelDoc;
class WebFileTreeCtrl;
class WebSiteDirectory;
class wxButton;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class WebDirBrowserDlg : public wxDialog {
public:
    // Folder only.
    WebDirBrowserDlg(wxWindow* parent, KendrelDoc* document, const std::wstring& caption, const std::wstring& prompt,
                     WebSiteDirectory* initialFolder);
    // Folder and name: `defaultName`, when given, is offered as "Use default
    // name:"; an empty name out means that one.
    WebDirBrowserDlg(wxWindow* parent, KendrelDoc* document, const std::wstring& caption, const std::wstring& prompt,
                     const std::wstring& currentName, bool extensionMayChange, const std::wstring& allowedExtensions,
                     const std::wstring& defaultExtension, std::optional<std::wstring> defaultName,
                     WebSiteDirectory* initialFolder);

    WebSiteDirectory* GetFolder() const { return m_folder; }
    const std::wstring& GetFileName() const { return m_name; }

    // OK's checks: the folder chosen, then the name; true when OK closes
    // the dialog (the folder and name are then set). The extension rule may
    // change the name after asking; `problem` gets what to tell the user
    // (empty when the user declined the rule's proposal).
    bool CheckInput(std::wstring& problem);
    // A derived dialog may refuse the choice further.
    virtual bool ValidateSelection() { return true; }
    // Asks for a folder name under the selected folder and adds the folder.
    void NewFolder();
    void UpdateControls();

    // The question of the new folder's name (the New Folder dialog unless
    // set): false when cancelled.
    void SetAskFolderName(std::function<bool(std::wstring& name)> ask) { m_askFolderName = std::move(ask); }
    // Warnings and questions (message boxes unless set).
    void SetWarn(std::function<void(const std::wstring&)> warn);
    void SetConfirm(std::function<bool(const std::wstring&)> confirm);

    WebFileTreeCtrl* GetTree() const { return m_tree; }
    wxTextCtrl* GetNameCtrl() const { return m_nameCtrl; }
    wxRadioButton* GetUseDefaultCtrl() const { return m_useDefault; }
    wxRadioButton* GetChooseNameCtrl() const { return m_chooseName; }
    wxButton* GetNewFolderButton() const { return m_newFolder; }

private:
    void Build(const std::wstring& caption, const std::wstring& prompt, WebSiteDirectory* initialFolder);
    void OnOk(wxCommandEvent& event);

    KendrelDoc* m_document; // not owned
    bool m_editsName = false;
    std::optional<std::wstring> m_defaultName;
    std::optional<FileNameExtensionRule> m_rule;
    WebSiteDirectory* m_folder = nullptr;
    std::wstring m_name;
    std::function<bool(std::wstring& name)> m_askFolderName;

    WebFileTreeCtrl* m_tree = nullptr;
    wxTextCtrl* m_nameCtrl = nullptr;
    wxRadioButton* m_useDefault = nullptr;
    wxRadioButton* m_chooseName = nullptr;
    wxStaticText* m_defaultText = nullptr;
    wxButton* m_newFolder = nullptr;
    wxButton* m_ok = nullptr;
};
