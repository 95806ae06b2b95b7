#include "web/site/actions/gui/WebActionCustomDlg.h"

#include "web/site/actions/WebActionCustom.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

WebActionCustomDlg::WebActionCustomDlg(wxWindow* parent, const WebActionCustom& action)
    : WebActionDialogBase(parent, "Custom Action")
{
    m_event = new wxComboBox(this, wxID_ANY);
    for (const WebActionCustomEvents::Item& item : m_events.GetItems())
        m_event->Append(item.label);
    const int found = m_events.FindEvent(action.GetEvent());
    if (found >= 0)
        m_event->SetSelection(found);
    else
        m_event->SetValue(action.GetEvent());
    m_code = new wxTextCtrl(this, wxID_ANY, action.GetCode(), wxDefaultPosition, wxSize(360, 140), wxTE_MULTILINE);
    AddLabelled("Event:", m_event);
    AddLabelled("Custom script:", m_code, 1);
    FinishLayout();
}

std::wstring WebActionCustomDlg::GetChosenEvent() const
{
    // A typed text that differs from the chosen entry's label counts as typed.
    const int selected = m_event->GetSelection();
    if (selected >= 0 && m_event->GetValue() == m_event->GetString(static_cast<unsigned>(selected)))
        return m_events.ChooseEvent(selected, {});
    return m_events.ChooseEvent(-1, m_event->GetValue().ToStdWstring());
}

WebActionDialogBase::Problem WebActionCustomDlg::CheckInput()
{
    switch (WebActionCustomEvents::Validate(GetChosenEvent(), m_code->GetValue().ToStdWstring())) {
    case WebActionCustomEvents::kNoEventMessageId: return {L"Select a JavaScript event to trigger this action", m_event};
    case WebActionCustomEvents::kNoCodeMessageId:
        return {L"Enter the JavaScript code to run when this action is triggered", m_code};
    default: return {};
    }
}

void WebActionCustomDlg::CopyTo(WebActionCustom& action) const
{
    action.SetEvent(GetChosenEvent());
    action.SetCode(m_code->GetValue().ToStdWstring());
}
