#pragma once
// The "Anchor" dialog: the name of a place in the text that links can go
// to. A name the document's text uses for another anchor is refused;
// "Remove" takes the anchor out, and the links to it lose their target or
// keep pointing at its page as the two boxes say.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

class AnchorDlg : public wxDialog {
public:
    static constexpr int kRemove = 12002;

    AnchorDlg(wxWindow* parent, const TextCmdDialogs::AnchorChoice& choice);

    TextCmdDialogs::AnchorChoice GetChoice(bool remove = false) const;
    std::wstring CheckChoice() const;
    wxTextCtrl* GetNameCtrl() const { return m_name; }
    wxCheckBox* GetClearLinksCtrl() const { return m_clearLinks; }
    wxCheckBox* GetKeepPageCtrl() const { return m_keepPage; }

    static bool Ask(wxWindow* parent, TextCmdDialogs::AnchorChoice& choice);

private:
    TextCmdDialogs::AnchorChoice m_choice;
    wxTextCtrl* m_name;
    wxCheckBox* m_clearLinks;
    wxCheckBox* m_keepPage;
};
