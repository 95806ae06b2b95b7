#include "text/gui/FieldTextDlg.h"

#include "text/GlyphFieldVariable.h"
#include "text/UserDetailsField.h"
#include "text/gui/TextDlgLayout.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

FieldTextDlg::FieldTextDlg(wxWindow* parent, const TextCmdDialogs::UserDetailsChoice& choice)
    : wxDialog(parent, wxID_ANY, "User Details")
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Detail:"), 0, wxALIGN_CENTER_VERTICAL);
    m_detail = new wxChoice(this, wxID_ANY);
    for (int field = 0; field < UserDetailsField::kCount; ++field)
        m_detail->Append(wxString(UserDetailsField::GetLabel(field)));
    m_detail->SetSelection(choice.field >= 0 && choice.field < UserDetailsField::kCount ? choice.field : 0);
    grid->Add(m_detail, 1, wxEXPAND);
    Finish(grid, choice.prefix, choice.postfix);
}

FieldTextDlg::FieldTextDlg(wxWindow* parent, const TextCmdDialogs::VariableChoice& choice, bool withValue)
    : wxDialog(parent, wxID_ANY, withValue ? "New Variable" : "Variable")
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    m_name = AddLabelledText(this, grid, "&Name:", choice.name);
    grid->Add(new wxStaticText(this, wxID_ANY, "Shared by:"), 0, wxALIGN_CENTER_VERTICAL);
    auto* scope = new wxBoxSizer(wxHORIZONTAL);
    auto* site = new wxRadioButton(this, wxID_ANY, "This &site", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_global = new wxRadioButton(this, wxID_ANY, "&Every site");
    (choice.scope == GlyphFieldVariable::kGlobal ? m_global : site)->SetValue(true);
    scope->Add(site, 0, wxRIGHT, 8);
    scope->Add(m_global);
    grid->Add(scope);
    if (withValue)
        m_value = AddLabelledText(this, grid, "&Value:", choice.value);
    Finish(grid, choice.prefix, choice.postfix);
}

void FieldTextDlg::Finish(wxFlexGridSizer* grid, const std::wstring& prefix, const std::wstring& postfix)
{
    m_prefix = AddLabelledText(this, grid, "Text &before:", prefix);
    m_postfix = AddLabelledText(this, grid, "Text &after:", postfix);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    BindCheckedButton(this, wxID_OK, [this] { return CheckChoice(); });
}

std::wstring FieldTextDlg::CheckChoice() const
{
    if (m_name && TrimmedValue(m_name).empty())
        return L"Please type the variable's name.";
    return {};
}

TextCmdDialogs::UserDetailsChoice FieldTextDlg::GetUserDetails() const
{
    TextCmdDialogs::UserDetailsChoice choice;
    choice.field = m_detail ? std::max(0, m_detail->GetSelection()) : 0;
    choice.prefix = m_prefix->GetValue().ToStdWstring();
    choice.postfix = m_postfix->GetValue().ToStdWstring();
    return choice;
}

TextCmdDialogs::VariableChoice FieldTextDlg::GetVariable() const
{
    TextCmdDialogs::VariableChoice choice;
    if (m_name)
        choice.name = TrimmedValue(m_name);
    choice.scope = m_global && m_global->GetValue() ? GlyphFieldVariable::kGlobal : GlyphFieldVariable::kSite;
    if (m_value)
        choice.value = m_value->GetValue().ToStdWstring();
    choice.prefix = m_prefix->GetValue().ToStdWstring();
    choice.postfix = m_postfix->GetValue().ToStdWstring();
    return choice;
}

bool FieldTextDlg::AskUserDetails(wxWindow* parent, TextCmdDialogs::UserDetailsChoice& choice)
{
    FieldTextDlg dialog(parent, choice);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetUserDetails();
    return true;
}

bool FieldTextDlg::AskVariable(wxWindow* parent, TextCmdDialogs::VariableChoice& choice, bool withValue)
{
    FieldTextDlg dialog(parent, choice, withValue);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetVariable();
    return true;
}
