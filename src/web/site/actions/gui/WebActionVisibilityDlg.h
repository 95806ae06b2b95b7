#pragma once
// "Show/Hide Panel Action": the panel (by HTML id), the event, and the fade.
// OK needs a panel id.
#include "web/site/actions/gui/WebActionDialogBase.h"
#include "web/site/actions/gui/WebActionSpeedControl.h"

#include <memory>
#include <vector>

class WebActionVisibility;
class wxChoice;
class wxComboBox;

class WebActionVisibilityDlg : public WebActionDialogBase {
public:
    WebActionVisibilityDlg(wxWindow* parent, const WebActionVisibility& action,
                           const std::vector<std::wstring>& panelIds);
    Problem CheckInput() override;
    void CopyTo(WebActionVisibility& action) const;
    wxComboBox* GetIdCombo() const { return m_id; }
    wxChoice* GetEventChoice() const { return m_event; }
    WebActionSpeedControl& GetSpeedControl() const { return *m_speed; }

private:
    wxComboBox* m_id;
    wxChoice* m_event;
    std::unique_ptr<WebActionSpeedControl> m_speed;
};
