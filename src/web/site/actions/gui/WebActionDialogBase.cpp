#include "web/site/actions/gui/WebActionDialogBase.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

WebActionDialogBase::WebActionDialogBase(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_content(new wxBoxSizer(wxVERTICAL))
{
    Bind(wxEVT_BUTTON, &WebActionDialogBase::OnOk, this, wxID_OK);
}

void WebActionDialogBase::FinishLayout()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_content, 1, wxEXPAND | wxALL, 10);
    top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}

void WebActionDialogBase::AddLabelled(const wxString& label, wxWindow* control, int proportion)
{
    m_content->Add(new wxStaticText(this, wxID_ANY, label), 0, wxBOTTOM, 3);
    m_content->Add(control, proportion, wxEXPAND | wxBOTTOM, 8);
}

void WebActionDialogBase::OnOk(wxCommandEvent&)
{
    Problem problem = CheckInput();
    if (problem.message.empty()) {
        EndModal(wxID_OK);
        return;
    }
    wxMessageBox(problem.message, GetTitle(), wxOK | wxICON_WARNING, this);
    if (problem.control) {
        problem.control->SetFocus();
        if (auto* text = dynamic_cast<wxTextEntry*>(problem.control))
            text->SelectAll();
    }
}
