#pragma once
// The "Date and Time", "Site Information", "Page Information" and "Object Information" dialogs: a list of formats
// (or kinds of information) showing what each gives now, and whether the
// text is a field that updates itself or plain text.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxListBox;

class InfoFieldDlg : public wxDialog {
public:
    struct Item {
        int kind;
        std::wstring label;
    };
    InfoFieldDlg(
        wxWindow* parent, const wxString& title, std::vector<Item> items, const TextCmdDialogs::InfoChoice& choice);

    // The date and time formats with their text now; the site information kinds with their labels.
    static std::vector<Item> DateTimeItems();
    static std::vector<Item> DocInfoItems();
    // The page and object information kinds with their labels.
    static std::vector<Item> PageInfoItems();
    static std::vector<Item> ObjectInfoItems();

    TextCmdDialogs::InfoChoice GetChoice() const;
    wxListBox* GetListCtrl() const { return m_list; }
    wxCheckBox* GetUpdateCtrl() const { return m_update; }

    static bool Ask(
        wxWindow* parent, const wxString& title, std::vector<Item> items, TextCmdDialogs::InfoChoice& choice);

private:
    std::vector<Item> m_items;
    wxListBox* m_list;
    wxCheckBox* m_update;
};
