#pragma once
// The line of the selected border edges: a width in points and a colour, or
// no line. What the Border page's "Line Style..." opens.
#include <wx/dialog.h>

#include <memory>

namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI
class wxCheckBox;
class wxColourPickerCtrl;
class wxSpinCtrlDouble;

class BorderLineDlg : public wxDialog {
public:
    // Either value may be absent (the edges do not share it).
    BorderLineDlg(wxWindow* parent, const OrvelGDI::CLineStyle* style, const OrvelGDI::CFill* fill);

    std::unique_ptr<OrvelGDI::CLineStyle> GetLineStyle() const;
    std::unique_ptr<OrvelGDI::CFill> GetFill() const;

    wxCheckBox* GetNoLineCtrl() const { return m_noLine; }
    wxSpinCtrlDouble* GetWidthCtrl() const { return m_width; }
    wxColourPickerCtrl* GetColourCtrl() const { return m_colour; }

private:
    wxCheckBox* m_noLine;
    wxSpinCtrlDouble* m_width;
    wxColourPickerCtrl* m_colour;
};
