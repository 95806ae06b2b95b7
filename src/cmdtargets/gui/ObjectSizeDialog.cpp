#include "cmdtargets/gui/ObjectSizeDialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

ObjectSizeDialog::ObjectSizeDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Size Objects")
{
    m_width = new wxCheckBox(this, wxID_ANY, "Same &horizontal size");
    m_height = new wxCheckBox(this, wxID_ANY, "Same &vertical size");
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_width, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(m_height, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(new wxStaticText(this, wxID_ANY, "Allows you to make all objects the same size as the last selected object."),
             0, wxALL, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

ICommandPrompt::SizeChoice ObjectSizeDialog::GetChoice() const
{
    return {m_width->GetValue(), m_height->GetValue()};
}
