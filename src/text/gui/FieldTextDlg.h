#pragma once
// The dialogs of the fields that carry text before and after their value:
// "User Details" (which detail) and "Variable" (its name, whether the site
// or every site shares it, and, for a new one, its value).
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <string>

class wxChoice;
class wxFlexGridSizer;
class wxRadioButton;
class wxTextCtrl;

class FieldTextDlg : public wxDialog {
public:
    // A user-details field.
    FieldTextDlg(wxWindow* parent, const TextCmdDialogs::UserDetailsChoice& choice);
    // A variable; `withValue` for a new one.
    FieldTextDlg(wxWindow* parent, const TextCmdDialogs::VariableChoice& choice, bool withValue);

    TextCmdDialogs::UserDetailsChoice GetUserDetails() const;
    TextCmdDialogs::VariableChoice GetVariable() const;
    // What OK would say; empty when the choice can be used.
    std::wstring CheckChoice() const;

    wxChoice* GetDetailCtrl() const { return m_detail; }
    wxTextCtrl* GetNameCtrl() const { return m_name; }
    wxRadioButton* GetGlobalCtrl() const { return m_global; }
    wxTextCtrl* GetValueCtrl() const { return m_value; }
    wxTextCtrl* GetPrefixCtrl() const { return m_prefix; }
    wxTextCtrl* GetPostfixCtrl() const { return m_postfix; }

    static bool AskUserDetails(wxWindow* parent, TextCmdDialogs::UserDetailsChoice& choice);
    static bool AskVariable(wxWindow* parent, TextCmdDialogs::VariableChoice& choice, bool withValue);

private:
    void Finish(wxFlexGridSizer* grid, const std::wstring& prefix, const std::wstring& postfix);

    wxChoice* m_detail = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxRadioButton* m_global = nullptr;
    wxTextCtrl* m_value = nullptr;
    wxTextCtrl* m_prefix = nullptr;
    wxTextCtrl* m_postfix = nullptr;
};
