#include "cmdtargets/gui/SendToLayerDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

SendToLayerDlg::SendToLayerDlg(wxWindow* parent, const ICommandPrompt::LayerChoice& choice)
    : wxDialog(parent, wxID_ANY, "Send to Layer")
{
    wxArrayString names;
    for (const std::wstring& name : choice.names)
        names.Add(name);
    m_layers = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(220, -1), names);
    m_layers->SetSelection(choice.chosen >= 0 && choice.chosen < static_cast<int>(names.size()) ? choice.chosen
                                                                                              : wxNOT_FOUND);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "Select a layer."), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(m_layers, 0, wxALL | wxEXPAND, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

int SendToLayerDlg::GetChosen() const { return m_layers->GetSelection(); }
