#include "web/site/actions/gui/WebActionSliderDlg.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using Command = WebActionSlider::Command;

WebActionSliderDlg::WebActionSliderDlg(wxWindow* parent, const WebActionSlider& action,
                                       const std::vector<std::wstring>& sliderIds)
    : WebActionSliderDlgBase(parent, "Slider Control Action", static_cast<int>(Command::PanelIndex))
{
    AddSliderId(action.GetSliderId(), sliderIds);
    Content()->Add(new wxStaticText(this, wxID_ANY, "Action:"), 0, wxBOTTOM, 3);
    auto* grid = new wxFlexGridSizer(2, 5, 15);
    AddChoices({L"Play", L"Pause", L"Play/Pause", L"Previous", L"Next", L"First", L"Last", L"Panel:"}, grid);
    Content()->Add(grid, 0, wxBOTTOM, 5);
    // The number shown is the action's only while it goes to a panel.
    AddPanelAndHint(action.GetCommand() == Command::PanelIndex ? action.GetPanel() : 1);
    SetCommand(action.GetCommand());
    FinishLayout();
}

Command WebActionSliderDlg::GetCommand() const
{
    return static_cast<Command>(GetChoice(static_cast<int>(Command::Play)));
}

void WebActionSliderDlg::SetCommand(Command command)
{
    SetChoice(static_cast<int>(command), static_cast<int>(Command::Play));
}

void WebActionSliderDlg::CopyTo(WebActionSlider& action) const
{
    action.SetSliderId(GetSliderId());
    action.SetCommand(GetCommand());
    action.SetPanel(GetPanelEdit()->GetValue());
}
