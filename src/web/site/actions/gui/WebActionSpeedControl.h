#pragma once
// The "Fade" check box with its speed (1 to 20) as a track bar and an edit
// that follow each other; the speed is enabled only while fade is checked.
#include <wx/event.h>

class wxCheckBox;
class wxSizer;
class wxSlider;
class wxSpinCtrl;
class wxStaticText;
class wxWindow;

class WebActionSpeedControl {
public:
    WebActionSpeedControl(wxWindow* parent, wxSizer* sizer, bool fade, int speed);

    bool GetFade() const;
    int GetSpeed() const;
    void SetFade(bool fade);
    void SetSpeed(int speed);
    wxCheckBox* GetFadeBox() const { return m_fade; }
    wxSlider* GetTrack() const { return m_track; }
    wxSpinCtrl* GetEdit() const { return m_edit; }
    // Speed controls enabled as the fade box says.
    void UpdateEnabled();

private:
    wxCheckBox* m_fade;
    wxStaticText* m_label;
    wxSlider* m_track;
    wxSpinCtrl* m_edit;
};
