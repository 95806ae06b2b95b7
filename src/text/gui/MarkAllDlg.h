#pragma once
// The "Mark All Index Entries" dialog: every unmarked place of a phrase in
// the document's text gets a mark of the entry (and sub-entry) chosen here.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxTextCtrl;

class MarkAllDlg : public wxDialog {
public:
    MarkAllDlg(wxWindow* parent, const TextCmdDialogs::MarkAllChoice& choice);

    // Empty entry fields list the places under the phrase itself.
    TextCmdDialogs::MarkAllChoice GetChoice() const;

    wxTextCtrl* GetEntryCtrl() const { return m_entry; }
    wxTextCtrl* GetSubEntryCtrl() const { return m_subEntry; }

    static bool Ask(wxWindow* parent, TextCmdDialogs::MarkAllChoice& choice);

private:
    TextCmdDialogs::MarkAllChoice m_choice;
    wxTextCtrl* m_entry;
    wxTextCtrl* m_subEntry;
};
