#pragma once
// What the two slider dialogs share: the editable "Slider ID:" combo box,
// one group of radio buttons of which one sends the action to a panel, the
// panel number (enabled only while that radio is chosen) and the hint.
#include "web/site/actions/gui/WebActionDialogBase.h"

#include <vector>

class wxComboBox;
class wxRadioButton;
class wxSizer;
class wxSpinCtrl;

class WebActionSliderDlgBase : public WebActionDialogBase {
public:
    wxComboBox* GetIdCombo() const { return m_id; }
    wxSpinCtrl* GetPanelEdit() const { return m_panel; }

protected:
    // panelChoice: the radio that goes with the panel number.
    WebActionSliderDlgBase(wxWindow* parent, const wxString& title, int panelChoice);

    void AddSliderId(const std::wstring& id, const std::vector<std::wstring>& sliderIds);
    // The radios, in value order, laid out in `sizer` (added by the caller).
    void AddChoices(const std::vector<const wchar_t*>& labels, wxSizer* sizer);
    // The panel number shown, then the hint.
    void AddPanelAndHint(int panel);
    int GetChoice(int fallback) const;
    // An index outside the radios chooses `fallback`.
    void SetChoice(int index, int fallback);
    std::wstring GetSliderId() const;

private:
    void UpdatePanel();

    int m_panelChoice;
    wxComboBox* m_id = nullptr;
    std::vector<wxRadioButton*> m_choices;
    wxSpinCtrl* m_panel = nullptr;
};
