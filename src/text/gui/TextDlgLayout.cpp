#include "text/gui/TextDlgLayout.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxTextCtrl* AddLabelledText(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, const std::wstring& value)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(value), wxDefaultPosition, wxSize(240, -1));
    grid->Add(field, 1, wxEXPAND);
    return field;
}

std::wstring TrimmedValue(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    text.Trim(true).Trim(false);
    return text.ToStdWstring();
}

void BindCheckedButton(wxDialog* dialog, int id, std::function<std::wstring()> check)
{
    dialog->Bind(
        wxEVT_BUTTON,
        [dialog, id, check = std::move(check)](wxCommandEvent&) {
            if (const std::wstring problem = check(); !problem.empty()) {
                wxMessageBox(wxString(problem), dialog->GetTitle(), wxOK | wxICON_WARNING, dialog);
                return;
            }
            dialog->EndModal(id);
        },
        id);
}
