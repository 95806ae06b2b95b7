#pragma once
// "Delete Master Page": the question, with the choice of removing the links
// that point at anchors on the masters deleted.
#include <wx/dialog.h>

#include <string>

class wxCheckBox;

class MasterDeleteDlg : public wxDialog {
public:
    // `label` names the one master; empty when several are deleted.
    MasterDeleteDlg(wxWindow* parent, const std::wstring& label);

    bool GetRemoveLinks() const;
    wxCheckBox* GetRemoveLinksCtrl() const { return m_removeLinks; }

    // Asks; true on Yes, with the box's value.
    static bool Ask(wxWindow* parent, const std::wstring& label, bool& removeLinks);

private:
    wxCheckBox* m_removeLinks;
};
