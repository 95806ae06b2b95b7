#include "ui/gui/InsertUserDetailsDlg.h"

#include "text/UserDetailsField.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

InsertUserDetailsDlg::InsertUserDetailsDlg(wxWindow* parent, const TextCmdDialogs::UserDetailsChoice& choice)
    : wxDialog(parent, wxID_ANY, "User Details")
{
    wxArrayString fields;
    for (int field = 0; field < UserDetailsField::kCount; ++field) {
        const std::wstring value = GetUserDetailsValue(field);
        fields.Add(value.empty() ? wxString(UserDetailsField::GetLabel(field))
                                 : wxString(UserDetailsField::GetLabel(field)) + "  (" + wxString(value) + ")");
    }
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(320, 260), fields, wxLB_SINGLE);
    m_list->SetSelection(choice.field >= 0 && choice.field < UserDetailsField::kCount ? choice.field : 0);
    m_prefix = new wxTextCtrl(this, wxID_ANY, choice.prefix);
    m_postfix = new wxTextCtrl(this, wxID_ANY, choice.postfix);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    auto* grid = new wxFlexGridSizer(2, 6, 12);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "Text &before:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_prefix, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Text &after:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_postfix, 1, wxEXPAND);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_list, 1, wxALL | wxEXPAND, 12);
    all->Add(grid, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

TextCmdDialogs::UserDetailsChoice InsertUserDetailsDlg::GetChoice() const
{
    TextCmdDialogs::UserDetailsChoice choice;
    choice.field = std::max(0, m_list->GetSelection());
    choice.prefix = m_prefix->GetValue().ToStdWstring();
    choice.postfix = m_postfix->GetValue().ToStdWstring();
    return choice;
}
