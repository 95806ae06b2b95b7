#include "web/site/actions/gui/WebActionAlertDlg.h"

#include "web/site/actions/WebActionAlert.h"

#include <wx/textctrl.h>

WebActionAlertDlg::WebActionAlertDlg(wxWindow* parent, const WebActionAlert& action)
    : WebActionDialogBase(parent, "Alert Action")
{
    m_text = new wxTextCtrl(this, wxID_ANY, action.GetText());
    AddLabelled("Alert text:", m_text);
    FinishLayout();
}

void WebActionAlertDlg::CopyTo(WebActionAlert& action) const
{
    action.SetText(m_text->GetValue().ToStdWstring());
}
