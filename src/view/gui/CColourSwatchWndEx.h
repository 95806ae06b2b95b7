#pragma once
// The colour picker window of the colour studio tab: draws the swatches and
// the spectrum and hands the mouse to ColourSwatchModel, which reports picks
// through the callback (the parent's handler of the three messages).
#include "view/ColourSwatchModel.h"

#include <wx/timer.h>
#include <wx/window.h>

#include <functional>

class CColourSwatchWndEx : public wxWindow {
public:
    using Sink = std::function<void(const ColourSwatchModel::Message&)>;
    CColourSwatchWndEx(wxWindow* parent, Sink sink, wxWindowID id = wxID_ANY);
    // Maps each spectrum colour (0x00RRGGBB) for the screen; null for none.
    using ColourTransform = std::function<uint32_t(uint32_t)>;
    void SetColourTransform(ColourTransform transform);
    ColourSwatchModel& GetModel() { return m_model; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    Sink m_sink;
    wxTimer m_timer;
    ColourSwatchModel m_model;
    ColourTransform m_transform;
};
