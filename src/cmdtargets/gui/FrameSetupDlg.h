#pragma once
// "Frame Setup": a text frame's columns (count, gap, wrapping) and the
// inset of its text from each edge, the lengths shown in points.
#include "cmdtargets/ICommandPrompt.h"

#include <wx/dialog.h>

#include <array>

class wxCheckBox;
class wxSpinCtrl;
class wxSpinCtrlDouble;

class FrameSetupDlg : public wxDialog {
public:
    FrameSetupDlg(wxWindow* parent, const ICommandPrompt::FrameSetup& setup);

    // The setup as the controls hold it, lengths back in document units.
    ICommandPrompt::FrameSetup GetSetup() const;
    wxSpinCtrl* GetColumns() const { return m_columns; }
    wxSpinCtrlDouble* GetLength(int index) const { return m_lengths[static_cast<size_t>(index)]; }
    wxCheckBox* GetWraps() const { return m_wraps; }

    // Document units in a point.
    static constexpr double kUnitsPerPoint = 1000.0;

private:
    wxSpinCtrl* m_columns = nullptr;
    wxCheckBox* m_wraps = nullptr;
    // Gap, then the left, top, right and bottom insets.
    std::array<wxSpinCtrlDouble*, 5> m_lengths{};
};
