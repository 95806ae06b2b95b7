#pragma once
// "Custom Action": the event (one of the offered events, or typed) and the
// script. OK needs an event, then a script.
#include "web/site/actions/WebActionCustomEvents.h"
#include "web/site/actions/gui/WebActionDialogBase.h"

class WebActionCustom;
class wxComboBox;
class wxTextCtrl;

class WebActionCustomDlg : public WebActionDialogBase {
public:
    WebActionCustomDlg(wxWindow* parent, const WebActionCustom& action);
    Problem CheckInput() override;
    void CopyTo(WebActionCustom& action) const;
    // The event OK stores: the chosen entry's name, or the typed text.
    std::wstring GetChosenEvent() const;
    wxComboBox* GetEventCombo() const { return m_event; }
    wxTextCtrl* GetCodeEdit() const { return m_code; }

private:
    WebActionCustomEvents m_events;
    wxComboBox* m_event;
    wxTextCtrl* m_code;
};
