#pragma once
// The "Mark Index Entry" dialog: the entry and sub-entry the index lists
// the place under, and the keys they sort by when they should not sort by
// their own text. "Mark All..." goes on to mark every place of the entry.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <string>

class wxCheckBox;
class wxTextCtrl;

class IndexEntryDlg : public wxDialog {
public:
    IndexEntryDlg(wxWindow* parent, const TextCmdDialogs::IndexEntryChoice& choice);

    TextCmdDialogs::IndexEntryChoice GetChoice(int result) const;
    // What OK would say; empty when the entry can be marked.
    std::wstring CheckChoice() const;

    wxTextCtrl* GetEntryCtrl() const { return m_entry; }
    wxTextCtrl* GetSubEntryCtrl() const { return m_subEntry; }
    wxTextCtrl* GetSortKeyCtrl() const { return m_sortKey; }
    wxTextCtrl* GetSubSortKeyCtrl() const { return m_subSortKey; }
    wxCheckBox* GetUseSortKeysCtrl() const { return m_useKeys; }

    static bool Ask(wxWindow* parent, TextCmdDialogs::IndexEntryChoice& choice);

private:
    void UpdateKeys();

    TextCmdDialogs::IndexEntryChoice m_choice;
    wxTextCtrl* m_entry;
    wxTextCtrl* m_subEntry;
    wxCheckBox* m_useKeys;
    wxTextCtrl* m_sortKey;
    wxTextCtrl* m_subSortKey;
};
