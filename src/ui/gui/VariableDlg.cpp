#include "ui/gui/VariableDlg.h"

#include "text/GlyphFieldVariable.h"
#include "text/GlyphFieldVariableStore.h"
#include "ui/TrimSpaces.h"

#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The radio rows, in order, as scopes.
constexpr int kScopes[] = {GlyphFieldVariable::kSite, GlyphFieldVariable::kGlobal};

} // namespace

VariableDlg::VariableDlg(wxWindow* parent, const TextCmdDialogs::VariableChoice& choice, bool newVariable)
    : wxDialog(parent, wxID_ANY, newVariable ? "New Variable" : "Variables"), m_choice(choice)
{
    wxArrayString names;
    for (const auto& [name, value] : GetGlobalVariableStore().GetValues())
        names.Add(name);
    m_name = new wxComboBox(this, wxID_ANY, choice.name, wxDefaultPosition, wxSize(240, -1), names);
    const wxString scopes[] = {"This &site", "&All sites"};
    m_scope = new wxRadioBox(this, wxID_ANY, "Variable of", wxDefaultPosition, wxDefaultSize, 2, scopes, 1);
    m_scope->SetSelection(choice.scope == GlyphFieldVariable::kGlobal ? 1 : 0);
    m_prefix = new wxTextCtrl(this, wxID_ANY, choice.prefix);
    m_postfix = new wxTextCtrl(this, wxID_ANY, choice.postfix);
    auto* grid = new wxFlexGridSizer(2, 6, 12);
    grid->AddGrowableCol(1);
    auto row = [this, grid](const wxString& label, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 1, wxEXPAND);
    };
    row("&Name:", m_name);
    if (newVariable) {
        m_value = new wxTextCtrl(this, wxID_ANY, choice.value);
        row("&Value:", m_value);
    }
    row("Text &before:", m_prefix);
    row("Text &after:", m_postfix);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 0, wxALL | wxEXPAND, 12);
    all->Add(m_scope, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

TextCmdDialogs::VariableChoice VariableDlg::GetChoice() const
{
    TextCmdDialogs::VariableChoice choice = m_choice;
    choice.name = TrimSpaces(m_name->GetValue().ToStdWstring());
    choice.scope = kScopes[m_scope->GetSelection() == 1 ? 1 : 0];
    if (m_value)
        choice.value = m_value->GetValue().ToStdWstring();
    choice.prefix = m_prefix->GetValue().ToStdWstring();
    choice.postfix = m_postfix->GetValue().ToStdWstring();
    return choice;
}

bool VariableDlg::TransferDataFromWindow()
{
    if (!GetChoice().name.empty())
        return true;
    wxMessageBox("Enter the variable's name.", GetTitle(), wxOK | wxICON_INFORMATION, this);
    return false;
}
