#include "app/sitemanager/gui/MasterCopyDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

MasterCopyDlg::MasterCopyDlg(wxWindow* parent, const MasterPageManager& manager, int source)
    : wxDialog(parent, wxID_ANY, "Copy Master Page")
{
    // The copy is appended: it takes the label of the next index.
    const wxString label = manager.GetMasterLabel(manager.GetMasterCount());
    m_source = new wxChoice(this, wxID_ANY);
    for (int i = 0; i < manager.GetMasterCount(); ++i)
        m_source->Append(manager.GetMasterLabel(i));
    m_source->SetSelection(source >= 0 && source < manager.GetMasterCount() ? source : 0);
    m_objects = new wxCheckBox(this, wxID_ANY, "Copy &Objects");
    m_background = new wxCheckBox(this, wxID_ANY, "Copy &background");
    m_html = new wxCheckBox(this, wxID_ANY, "Copy attached &HTML");
    for (wxCheckBox* box : {m_objects, m_background, m_html})
        box->SetValue(true);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "New master page: " + label), 0, wxALL, 12);
    all->Add(new wxStaticText(this, wxID_ANY, "&Copy from:"), 0, wxLEFT | wxRIGHT, 12);
    all->Add(m_source, 0, wxEXPAND | wxALL, 12);
    for (wxCheckBox* box : {m_objects, m_background, m_html})
        all->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

int MasterCopyDlg::GetSource() const
{
    return m_source->GetSelection();
}

MasterPageManager::CopyChoice MasterCopyDlg::GetChoice() const
{
    return {m_objects->GetValue(), m_background->GetValue(), m_html->GetValue()};
}

bool MasterCopyDlg::Ask(wxWindow* parent, const MasterPageManager& manager, int& source,
                        MasterPageManager::CopyChoice& choice)
{
    MasterCopyDlg dialog(parent, manager, source);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    source = dialog.GetSource();
    choice = dialog.GetChoice();
    return true;
}
