#include "web/site/actions/gui/WebActionSliderFeedbackDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using Feedback = WebActionSliderFeedback;

WebActionSliderFeedbackDlg::WebActionSliderFeedbackDlg(wxWindow* parent, const Feedback& action,
                                                       const std::vector<std::wstring>& sliderIds)
    : WebActionSliderDlgBase(parent, "Slider Feedback Action", static_cast<int>(Feedback::Condition::PanelIndex))
{
    AddSliderId(action.GetSliderId(), sliderIds);
    m_state = new wxChoice(this, wxID_ANY);
    m_state->Append("Down");
    m_state->Append("Disabled");
    m_state->SetSelection(action.GetState() == Feedback::State::Disabled ? 1 : 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Change button to"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(m_state, 0, wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_ANY, "state when:"), 0, wxALIGN_CENTER_VERTICAL);
    Content()->Add(row, 0, wxBOTTOM, 8);
    AddChoices({L"slider shows panel", L"slider is playing", L"slider is paused"}, Content());
    AddPanelAndHint(action.GetCondition() == Feedback::Condition::PanelIndex ? action.GetPanel() : 1);
    SetCondition(action.GetCondition());
    FinishLayout();
}

Feedback::Condition WebActionSliderFeedbackDlg::GetCondition() const
{
    return static_cast<Feedback::Condition>(GetChoice(static_cast<int>(Feedback::Condition::Playing)));
}

void WebActionSliderFeedbackDlg::SetCondition(Feedback::Condition condition)
{
    SetChoice(static_cast<int>(condition), static_cast<int>(Feedback::Condition::Playing));
}

void WebActionSliderFeedbackDlg::CopyTo(Feedback& action) const
{
    action.SetSliderId(GetSliderId());
    action.SetState(m_state->GetSelection() == 1 ? Feedback::State::Disabled : Feedback::State::Down);
    action.SetCondition(GetCondition());
    action.SetPanel(GetPanelEdit()->GetValue());
}
