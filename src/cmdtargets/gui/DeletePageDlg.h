#pragma once
// "Delete Page": confirms deleting a page of the site and says where the
// links to it go: removed, or redirected to another page, with or without
// the links to its anchors. Deleting the page that writes the site's index
// file asks once more.
#include "cmdtargets/ICommandPrompt.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxRadioButton;

class DeletePageDlg : public wxDialog {
public:
    DeletePageDlg(wxWindow* parent, const ICommandPrompt::DeletePageChoice& choice);

    ICommandPrompt::DeletePageChoice GetChoice() const;
    wxRadioButton* GetRemove() const { return m_remove; }
    wxRadioButton* GetRedirect() const { return m_redirect; }
    wxChoice* GetTargets() const { return m_targets; }
    wxCheckBox* GetAnchorLinks() const { return m_anchors; }
    // Follows the radio buttons: the target list and the anchor box only
    // while redirecting.
    void EnableControls();

    bool TransferDataFromWindow() override;

private:
    ICommandPrompt::DeletePageChoice m_choice;
    wxRadioButton* m_remove = nullptr;
    wxRadioButton* m_redirect = nullptr;
    wxChoice* m_targets = nullptr;
    wxCheckBox* m_anchors = nullptr;
};
