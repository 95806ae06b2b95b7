#pragma once
// "Variables": the variable a text field shows (its name, whether it
// belongs to this site or to every site) and the text before and after it;
// for a new variable made from selected text, its value too.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxComboBox;
class wxRadioBox;
class wxTextCtrl;

class VariableDlg : public wxDialog {
public:
    VariableDlg(wxWindow* parent, const TextCmdDialogs::VariableChoice& choice, bool newVariable);

    // The choice with the name trimmed; an empty name is refused on OK.
    TextCmdDialogs::VariableChoice GetChoice() const;
    wxComboBox* GetNameBox() const { return m_name; }
    wxRadioBox* GetScope() const { return m_scope; }
    wxTextCtrl* GetValue() const { return m_value; }

    bool TransferDataFromWindow() override;

private:
    TextCmdDialogs::VariableChoice m_choice;
    wxComboBox* m_name = nullptr;
    wxRadioBox* m_scope = nullptr;
    wxTextCtrl* m_value = nullptr; // only for a new variable
    wxTextCtrl* m_prefix = nullptr;
    wxTextCtrl* m_postfix = nullptr;
};
