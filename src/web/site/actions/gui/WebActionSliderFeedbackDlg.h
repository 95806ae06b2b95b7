#pragma once
// "Slider Feedback Action": which slider, the look the button takes (Down or
// Disabled), and when: on a panel, while playing, or while paused.
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/gui/WebActionSliderDlgBase.h"

class wxChoice;

class WebActionSliderFeedbackDlg : public WebActionSliderDlgBase {
public:
    WebActionSliderFeedbackDlg(wxWindow* parent, const WebActionSliderFeedback& action,
                               const std::vector<std::wstring>& sliderIds);
    void CopyTo(WebActionSliderFeedback& action) const;
    WebActionSliderFeedback::Condition GetCondition() const;
    void SetCondition(WebActionSliderFeedback::Condition condition);
    wxChoice* GetStateChoice() const { return m_state; }

private:
    wxChoice* m_state;
};
