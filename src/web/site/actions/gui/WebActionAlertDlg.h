#pragma once
// "Alert Action": the alert text (an empty text is accepted).
#include "web/site/actions/gui/WebActionDialogBase.h"

class WebActionAlert;
class wxTextCtrl;

class WebActionAlertDlg : public WebActionDialogBase {
public:
    WebActionAlertDlg(wxWindow* parent, const WebActionAlert& action);
    void CopyTo(WebActionAlert& action) const;
    wxTextCtrl* GetTextEdit() const { return m_text; }

private:
    wxTextCtrl* m_text;
};
