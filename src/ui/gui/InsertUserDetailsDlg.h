#pragma once
// "User Details": which of the user's details a text field shows (each
// with its value now), and the text before and after it.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxListBox;
class wxTextCtrl;

class InsertUserDetailsDlg : public wxDialog {
public:
    InsertUserDetailsDlg(wxWindow* parent, const TextCmdDialogs::UserDetailsChoice& choice);

    TextCmdDialogs::UserDetailsChoice GetChoice() const;
    wxListBox* GetList() const { return m_list; }
    wxTextCtrl* GetPrefix() const { return m_prefix; }
    wxTextCtrl* GetPostfix() const { return m_postfix; }

private:
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_prefix = nullptr;
    wxTextCtrl* m_postfix = nullptr;
};
