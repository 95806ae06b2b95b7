#pragma once
// "New Folder": the name of a folder to add to the site.
#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class WebNewFolderDlg : public wxDialog {
public:
    WebNewFolderDlg(wxWindow* parent, const std::wstring& name);

    std::wstring GetFolderName() const;
    // What OK would say; empty when it closes the dialog.
    std::wstring CheckInput() const;
    wxTextCtrl* GetNameCtrl() const { return m_name; }

private:
    void OnOk(wxCommandEvent& event);

    wxTextCtrl* m_name;
};
