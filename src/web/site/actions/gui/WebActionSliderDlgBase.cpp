#include "web/site/actions/gui/WebActionSliderDlgBase.h"

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <climits>

namespace {
const wchar_t* const kHint =
    L"Hint\nYou can leave the Slider ID blank and the nearest slider on the page will be chosen for you automatically.";
}

WebActionSliderDlgBase::WebActionSliderDlgBase(wxWindow* parent, const wxString& title, int panelChoice)
    : WebActionDialogBase(parent, title), m_panelChoice(panelChoice)
{
}

void WebActionSliderDlgBase::AddSliderId(const std::wstring& id, const std::vector<std::wstring>& sliderIds)
{
    m_id = new wxComboBox(this, wxID_ANY);
    for (const std::wstring& each : sliderIds)
        m_id->Append(each);
    m_id->SetValue(id);
    AddLabelled("Slider ID:", m_id);
}

void WebActionSliderDlgBase::AddChoices(const std::vector<const wchar_t*>& labels, wxSizer* sizer)
{
    for (const wchar_t* label : labels) {
        auto* radio = new wxRadioButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                        m_choices.empty() ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdatePanel(); });
        sizer->Add(radio, 0, wxBOTTOM, 3);
        m_choices.push_back(radio);
    }
}

void WebActionSliderDlgBase::AddPanelAndHint(int panel)
{
    m_panel = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                             INT_MIN, INT_MAX, panel);
    Content()->Add(m_panel, 0, wxBOTTOM, 8);
    auto* hint = new wxStaticText(this, wxID_ANY, kHint);
    hint->Wrap(340);
    Content()->Add(hint);
}

int WebActionSliderDlgBase::GetChoice(int fallback) const
{
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i]->GetValue())
            return static_cast<int>(i);
    return fallback;
}

void WebActionSliderDlgBase::SetChoice(int index, int fallback)
{
    const bool inside = index >= 0 && static_cast<size_t>(index) < m_choices.size();
    m_choices[static_cast<size_t>(inside ? index : fallback)]->SetValue(true);
    UpdatePanel();
}

std::wstring WebActionSliderDlgBase::GetSliderId() const
{
    return m_id->GetValue().ToStdWstring();
}

void WebActionSliderDlgBase::UpdatePanel()
{
    m_panel->Enable(GetChoice(-1) == m_panelChoice);
}
