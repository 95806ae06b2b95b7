#include "cmdtargets/gui/DeletePageDlg.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

DeletePageDlg::DeletePageDlg(wxWindow* parent, const ICommandPrompt::DeletePageChoice& choice)
    : wxDialog(parent, wxID_ANY, "Delete Page"), m_choice(choice)
{
    auto* question = new wxBoxSizer(wxHORIZONTAL);
    question->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX)), 0,
                  wxRIGHT, 12);
    question->Add(new wxStaticText(this, wxID_ANY,
                                   wxString::Format("Are you sure you want to delete the page \"%s\"?",
                                                    wxString(choice.pageName))),
                  1, wxALIGN_CENTER_VERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Hyperlinks to this page");
    m_remove = new wxRadioButton(box->GetStaticBox(), wxID_ANY, "Remove", wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_redirect = new wxRadioButton(box->GetStaticBox(), wxID_ANY, "Redirect to:");
    wxArrayString targets;
    for (const std::wstring& name : choice.targets)
        targets.Add(name);
    m_targets = new wxChoice(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, targets);
    m_anchors = new wxCheckBox(box->GetStaticBox(), wxID_ANY, "Remove any hyperlinks to anchors on this page");
    box->Add(m_remove, 0, wxALL, 4);
    auto* redirectRow = new wxBoxSizer(wxHORIZONTAL);
    redirectRow->Add(m_redirect, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    redirectRow->Add(m_targets, 1, wxEXPAND);
    box->Add(redirectRow, 0, wxEXPAND | wxALL, 4);
    box->Add(m_anchors, 0, wxALL, 4);

    m_remove->SetValue(true);
    m_targets->SetSelection(targets.empty() ? wxNOT_FOUND : 0);
    m_anchors->SetValue(choice.removeAnchorLinks);
    m_redirect->Enable(choice.canRedirect && !targets.empty());
    m_remove->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableControls(); });
    m_redirect->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableControls(); });
    EnableControls();

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(question, 0, wxALL | wxEXPAND, 12);
    all->Add(box, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxYES | wxNO);
    all->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    SetAffirmativeId(wxID_YES);
    SetEscapeId(wxID_NO);
    CentreOnParent();
}

void DeletePageDlg::EnableControls()
{
    const bool redirect = m_redirect->GetValue();
    m_targets->Enable(redirect);
    m_anchors->Enable(redirect);
}

ICommandPrompt::DeletePageChoice DeletePageDlg::GetChoice() const
{
    ICommandPrompt::DeletePageChoice choice = m_choice;
    choice.redirect = m_redirect->GetValue() ? m_targets->GetSelection() : -1;
    choice.removeAnchorLinks = m_anchors->GetValue();
    return choice;
}

bool DeletePageDlg::TransferDataFromWindow()
{
    if (m_choice.indexFile.empty())
        return true;
    const wxString text = wxString::Format(
        "You are deleting the page which creates %s. This file is normally needed to browse a site easily.\n"
        "Any other site page can be changed to use this filename using Page Properties.\nDo you want to continue?",
        wxString(m_choice.indexFile));
    return wxMessageBox(text, "Delete Page", wxYES_NO | wxICON_WARNING, this) == wxYES;
}
