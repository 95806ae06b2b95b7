#pragma once
// "Slider Control Action": which slider (blank: the nearest one), what a
// click does, and the panel for "Panel:".
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/gui/WebActionSliderDlgBase.h"

class WebActionSliderDlg : public WebActionSliderDlgBase {
public:
    WebActionSliderDlg(wxWindow* parent, const WebActionSlider& action, const std::vector<std::wstring>& sliderIds);
    void CopyTo(WebActionSlider& action) const;
    WebActionSlider::Command GetCommand() const;
    void SetCommand(WebActionSlider::Command command);
};
