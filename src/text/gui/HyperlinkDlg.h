#pragma once
// The "Hyperlink" dialog of text: what the link goes to (a web address, a
// page of the site, a mail address or an anchor), its address and the
// window it opens in; "Remove Link" takes the link off.
#include "platform/kernel/CRefCount.h"
#include "platform/story/CHyperLinkAtt.h"

#include <wx/dialog.h>

#include <string>

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class HyperlinkDlg : public wxDialog {
public:
    static constexpr int kRemoveLink = 12001;

    // `current` null when the text has no link (or several).
    HyperlinkDlg(wxWindow* parent, const Story::CHyperLinkAtt* current);

    // The link the controls describe; one without a link when `remove`.
    Kernel::CPtr<const Story::CHyperLinkAtt> GetLink(bool remove = false) const;
    // What OK would say; empty when the link can be made.
    std::wstring CheckChoice() const;

    wxChoice* GetKindCtrl() const { return m_kind; }
    wxTextCtrl* GetAddressCtrl() const { return m_address; }
    wxCheckBox* GetNewWindowCtrl() const { return m_newWindow; }

    static bool Ask(
        wxWindow* parent, const Story::CHyperLinkAtt* current, Kernel::CPtr<const Story::CHyperLinkAtt>& result);

private:
    int32_t SelectedType() const;

    wxChoice* m_kind;
    wxTextCtrl* m_address;
    wxCheckBox* m_newWindow;
};
