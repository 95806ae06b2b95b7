#pragma once
// "Fill" and "Transparency": the kind of fill (none, flat or a blend) and
// its start and end colours, or for a transparency how clear it starts and
// ends. A picture fill shows as one more kind that leaves it unchanged.
#include "ui/FillChoice.h"

#include <wx/dialog.h>

#include <vector>

class wxChoice;
class wxColourPickerCtrl;
class wxSpinCtrl;

class FillDlg : public wxDialog {
public:
    FillDlg(wxWindow* parent, const FillChoice& choice);

    // The choice as the controls leave it.
    FillChoice GetChoice() const;
    // Selects a kind as the kind list does.
    void SelectKind(FillChoice::Kind kind);

    wxChoice* GetKindBox() const { return m_kinds; }
    wxColourPickerCtrl* GetStartColour() const { return m_startColour; }
    wxColourPickerCtrl* GetEndColour() const { return m_endColour; }
    wxSpinCtrl* GetStartPercent() const { return m_startPercent; }
    wxSpinCtrl* GetEndPercent() const { return m_endPercent; }

private:
    void UpdateControls();

    FillChoice m_choice;
    // The kinds in the list's order.
    std::vector<FillChoice::Kind> m_kindOrder;
    wxChoice* m_kinds = nullptr;
    wxColourPickerCtrl* m_startColour = nullptr;
    wxColourPickerCtrl* m_endColour = nullptr;
    wxSpinCtrl* m_startPercent = nullptr;
    wxSpinCtrl* m_endPercent = nullptr;
};
