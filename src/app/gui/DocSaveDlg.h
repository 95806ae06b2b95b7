#pragma once
// The program's dialog for document and template names. When the user
// switches between the document and template types while saving, the name
// takes the new type's extension and the dialog moves between the folder of
// documents and the folder of templates, each remembered while it is open.
#include "app/FileNamePrompt.h"
#include "app/dialogs/FileDialogRules.h"

#include <wx/dialog.h>

#include <filesystem>
#include <string>
#include <vector>

class OCRegistry;
class wxGenericFileCtrl;

class DocSaveDlg : public wxDialog {
public:
    struct Setup {
        bool isOpen = false;
        std::vector<FileNameFilter> filters;
        int selectedFilter = 0;
        std::wstring defaultExt; // without the dot
        std::wstring defaultFile;
        std::filesystem::path initialFolder;
        // The folder pair the type switch moves between; the user's
        // templates folder stands in for an empty template folder.
        std::filesystem::path documentFolder;
        std::filesystem::path templateFolder;
        std::filesystem::path userTemplates;
        // Asks before replacing a file (saving) or wants an existing file (opening).
        bool overwritePrompt = false;
        bool mustExist = false;
    };

    DocSaveDlg(wxWindow* parent, const wxString& title, const Setup& setup, OCRegistry* settings);

    // The chosen file; the current type's extension is added to a bare name.
    std::filesystem::path GetPath() const;
    std::filesystem::path GetDirectory() const;
    wxString GetFileName() const;
    int GetFilterIndex() const;
    // Picks a file type as the type list would.
    void SelectType(int index);
    // The name box as the user would type into it.
    void SetFileName(const wxString& name);

private:
    bool IsTemplateType(const std::wstring& extension) const;
    void OnTypeChange();
    void OnOk();

    Setup m_setup;
    OCRegistry* m_settings;
    SaveDialogFolders m_folders;
    wxGenericFileCtrl* m_files = nullptr;
    int m_type = -1;
    bool m_template = false;
};
