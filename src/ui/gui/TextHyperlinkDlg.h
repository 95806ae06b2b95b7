#pragma once
// "Hyperlink" for selected text: a web address, an e-mail address, a page
// of the site by number or an anchor by name, and whether it opens in a new
// window; Remove takes the link away.
#include "platform/kernel/CRefCount.h"

#include <wx/dialog.h>

namespace Story {
class CHyperLinkAtt;
}
class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;

class TextHyperlinkDlg : public wxDialog {
public:
    // `current` may be null (no link, or links that vary).
    TextHyperlinkDlg(wxWindow* parent, const Story::CHyperLinkAtt* current);

    // The link as the controls hold it; one of kind none after Remove; null
    // when the address does not fit its kind.
    Kernel::CPtr<const Story::CHyperLinkAtt> GetLink() const;
    wxRadioBox* GetKind() const { return m_kind; }
    wxTextCtrl* GetAddress() const { return m_address; }
    wxCheckBox* GetNewWindow() const { return m_newWindow; }

    bool TransferDataFromWindow() override;

private:
    wxRadioBox* m_kind = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxCheckBox* m_newWindow = nullptr;
    bool m_remove = false;
};
