#include "app/sitemanager/gui/MasterDeleteDlg.h"

#include "app/sitemanager/gui/MasterPageManagerDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

MasterDeleteDlg::MasterDeleteDlg(wxWindow* parent, const std::wstring& label)
    : wxDialog(parent, wxID_ANY, label.empty() ? wxString("Deleting Master Pages") : "Deleting " + label)
{
    const bool plural = label.empty();
    m_removeLinks = new wxCheckBox(
        this, wxID_ANY,
        plural ? "Remove any hyperlinks to anchors on these master pages (hyperlinks point to pages used by these "
                 "master pages)"
               : "Remove any hyperlinks to anchors on this master page (hyperlinks point to pages used by this "
                 "master page)");
    m_removeLinks->SetValue(true);
    auto* question = new wxBoxSizer(wxHORIZONTAL);
    question->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX)), 0,
                  wxRIGHT, 12);
    question->Add(new wxStaticText(this, wxID_ANY, MasterPageManagerDlg::kDeleteQuestion), 0,
                  wxALIGN_CENTER_VERTICAL);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_YES, "Yes"));
    buttons->AddButton(new wxButton(this, wxID_NO, "No"));
    buttons->Realize();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { EndModal(e.GetId()); }, wxID_YES);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { EndModal(e.GetId()); }, wxID_NO);
    SetEscapeId(wxID_NO);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(question, 0, wxALL, 12);
    all->Add(m_removeLinks, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    all->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

bool MasterDeleteDlg::GetRemoveLinks() const
{
    return m_removeLinks->GetValue();
}

bool MasterDeleteDlg::Ask(wxWindow* parent, const std::wstring& label, bool& removeLinks)
{
    MasterDeleteDlg dialog(parent, label);
    if (dialog.ShowModal() != wxID_YES)
        return false;
    removeLinks = dialog.GetRemoveLinks();
    return true;
}
