#include "web/site/actions/gui/WebActionSpeedControl.h"

#include "web/site/actions/WebActionFade.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

WebActionSpeedControl::WebActionSpeedControl(wxWindow* parent, wxSizer* sizer, bool fade, int speed)
{
    m_fade = new wxCheckBox(parent, wxID_ANY, "Fade");
    m_label = new wxStaticText(parent, wxID_ANY, "Speed:");
    m_track = new wxSlider(parent, wxID_ANY, speed, WebActionFade::kMinSpeed, WebActionFade::kMaxSpeed);
    m_edit = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                            WebActionFade::kMinSpeed, WebActionFade::kMaxSpeed, speed);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(m_track, 1, wxEXPAND | wxRIGHT, 5);
    row->Add(m_edit, 0);
    sizer->Add(m_fade, 0, wxBOTTOM, 5);
    sizer->Add(row, 0, wxEXPAND | wxBOTTOM, 8);

    m_fade->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateEnabled(); });
    m_track->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { m_edit->SetValue(m_track->GetValue()); });
    m_edit->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { m_track->SetValue(m_edit->GetValue()); });
    SetFade(fade);
    SetSpeed(speed);
}

bool WebActionSpeedControl::GetFade() const
{
    return m_fade->GetValue();
}

int WebActionSpeedControl::GetSpeed() const
{
    return m_edit->GetValue();
}

void WebActionSpeedControl::SetFade(bool fade)
{
    m_fade->SetValue(fade);
    UpdateEnabled();
}

void WebActionSpeedControl::SetSpeed(int speed)
{
    m_edit->SetValue(speed);
    m_track->SetValue(m_edit->GetValue());
}

void WebActionSpeedControl::UpdateEnabled()
{
    const bool on = m_fade->GetValue();
    m_label->Enable(on);
    m_track->Enable(on);
    m_edit->Enable(on);
}
