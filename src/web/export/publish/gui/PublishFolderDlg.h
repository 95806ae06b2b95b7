#pragma once
// The Publish To Disk Folder dialog: the folder (typed or browsed), and all
// pages or the chosen ones. OK closes it only for a choice that can be
// published; otherwise it says what to mend and stays open.
#include "web/export/publish/PublishFolderChoice.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxCheckListBox;
class wxRadioButton;
class wxTextCtrl;

class PublishFolderDlg : public wxDialog {
public:
    // `pageNames` in page order; the choice gives the folder offered first
    // and the pages ticked first.
    PublishFolderDlg(wxWindow* parent, const std::vector<std::wstring>& pageNames, const PublishFolderChoice& choice);

    PublishFolderChoice GetChoice() const;
    // What OK would say; empty when it closes the dialog.
    std::wstring CheckChoice() const;

    wxTextCtrl* GetFolderCtrl() const { return m_folder; }
    wxRadioButton* GetAllPagesCtrl() const { return m_all; }
    wxRadioButton* GetChosenPagesCtrl() const { return m_chosen; }
    wxCheckListBox* GetPagesCtrl() const { return m_pages; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void UpdatePages();

    wxTextCtrl* m_folder;
    wxRadioButton* m_all;
    wxRadioButton* m_chosen;
    wxCheckListBox* m_pages;
};
