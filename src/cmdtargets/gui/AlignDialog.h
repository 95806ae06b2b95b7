#pragma once
// "Align Objects": a vertical and a horizontal alignment or spacing, the
// spacings of the two spacing rows (in points), and what the objects are
// aligned to.
#include "cmdtargets/ICommandPrompt.h"

#include <wx/dialog.h>

class wxChoice;
class wxRadioBox;
class wxSpinCtrlDouble;

class AlignDialog : public wxDialog {
public:
    AlignDialog(wxWindow* parent, const ICommandPrompt::AlignChoice& choice);

    ICommandPrompt::AlignChoice GetChoice() const;
    wxRadioBox* GetVertical() const { return m_vertical; }
    wxRadioBox* GetHorizontal() const { return m_horizontal; }
    wxSpinCtrlDouble* GetSpacingDown() const { return m_down; }
    wxSpinCtrlDouble* GetSpacingAcross() const { return m_across; }
    wxChoice* GetRelativeTo() const { return m_relativeTo; }

private:
    wxRadioBox* m_vertical = nullptr;
    wxRadioBox* m_horizontal = nullptr;
    wxSpinCtrlDouble* m_down = nullptr;
    wxSpinCtrlDouble* m_across = nullptr;
    wxChoice* m_relativeTo = nullptr;
};
