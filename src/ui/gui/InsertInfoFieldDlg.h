#pragma once
// "Date and Time" and "Site Information": a list of what the field can
// show, each entry with its text now, and whether the text updates itself
// (a field) or is typed in as it reads now.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <string>
#include <utility>
#include <vector>

class wxCheckBox;
class wxListBox;

class InsertInfoFieldDlg : public wxDialog {
public:
    // (kind, the entry's text) in list order.
    using Entries = std::vector<std::pair<int, std::wstring>>;

    InsertInfoFieldDlg(wxWindow* parent, const wxString& title, Entries entries,
                       const TextCmdDialogs::InfoChoice& choice);

    // The date and time formats, each as it reads now.
    static Entries DateTimeEntries();
    // The kinds of site information, by name.
    static Entries DocInfoEntries();

    TextCmdDialogs::InfoChoice GetChoice() const;
    wxListBox* GetList() const { return m_list; }
    wxCheckBox* GetUpdate() const { return m_update; }

private:
    Entries m_entries;
    wxListBox* m_list = nullptr;
    wxCheckBox* m_update = nullptr;
};
