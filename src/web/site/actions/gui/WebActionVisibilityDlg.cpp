#include "web/site/actions/gui/WebActionVisibilityDlg.h"

#include "web/site/actions/WebActionVisibility.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

using Visibility = WebActionVisibility;

WebActionVisibilityDlg::WebActionVisibilityDlg(wxWindow* parent, const Visibility& action,
                                               const std::vector<std::wstring>& panelIds)
    : WebActionDialogBase(parent, "Show/Hide Panel Action")
{
    m_id = new wxComboBox(this, wxID_ANY);
    for (const std::wstring& id : panelIds)
        m_id->Append(id);
    // A new action names the first panel of the page.
    m_id->SetValue(action.GetPanelId().empty() && !panelIds.empty() ? panelIds.front() : action.GetPanelId());
    AddLabelled("Panel ID:", m_id);

    m_event = new wxChoice(this, wxID_ANY);
    const int count = Kernel::GetEnumCount(Kernel::EnumTraits<Visibility::Event>::c_names);
    for (int i = 0; i < count; ++i)
        m_event->Append(Visibility::GetEventText(static_cast<Visibility::Event>(i)));
    const int event = static_cast<int>(action.GetEvent());
    m_event->SetSelection(event >= 0 && event < count ? event : 0);
    AddLabelled("Event:", m_event);

    m_speed = std::make_unique<WebActionSpeedControl>(this, Content(), action.GetFade(), action.GetSpeed());
    FinishLayout();
}

WebActionDialogBase::Problem WebActionVisibilityDlg::CheckInput()
{
    if (m_id->GetValue().empty())
        return {L"Enter the id of the object you want to show or hide", m_id};
    return {};
}

void WebActionVisibilityDlg::CopyTo(Visibility& action) const
{
    action.SetPanelId(m_id->GetValue().ToStdWstring());
    action.SetEvent(static_cast<Visibility::Event>(m_event->GetSelection() < 0 ? 0 : m_event->GetSelection()));
    action.SetFadeValues(m_speed->GetFade(), m_speed->GetSpeed());
}
