#pragma once
// "Opacity": fade or not, and how fast.
#include "web/site/actions/gui/WebActionDialogBase.h"
#include "web/site/actions/gui/WebActionSpeedControl.h"

#include <memory>

class WebActionOpacity;

class WebActionOpacityDlg : public WebActionDialogBase {
public:
    WebActionOpacityDlg(wxWindow* parent, const WebActionOpacity& action);
    // Without fade the speed is stored as 10.
    void CopyTo(WebActionOpacity& action) const;
    WebActionSpeedControl& GetSpeedControl() const { return *m_speed; }

private:
    std::unique_ptr<WebActionSpeedControl> m_speed;
};
