#pragma once
// "More Publications...": every open site by its tab's title in one list,
// the first chosen; OK brings the chosen site's tab forward. It reaches the
// sites the Window menu has no room for.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxListBox;

class MoreWindowsDlg : public wxDialog {
public:
    MoreWindowsDlg(wxWindow* parent, const wxString& caption, const std::vector<std::wstring>& titles);

    // The chosen row; -1 when none.
    int GetChoice() const;
    wxListBox* GetList() const { return m_list; }

    // The dialog, modal: the chosen row on OK, else -1.
    static int Ask(wxWindow* parent, const wxString& caption, const std::vector<std::wstring>& titles);

private:
    wxListBox* m_list;
};
