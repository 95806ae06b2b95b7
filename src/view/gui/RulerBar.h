#pragma once
// One ruler along the top or the left edge of a page view: marks in the
// document's measurement unit, counted from the view's ruler origin, and a
// marker at the pointer.
#include <wx/window.h>

#include <cstdint>

class wxDC;

class KendrelView;

class RulerBar : public wxWindow {
public:
    static constexpr int kThickness = 18;
    RulerBar(wxWindow* parent, KendrelView& view, bool horizontal);
    // Client pixel of the pointer along the ruler; -1 hides the marker.
    void SetCursorMarker(int pixel);

    // The client pixel along the ruler of a paper position.
    int ToPixel(int32_t paper) const;

private:
    void OnPaint(wxPaintEvent& event);
    // The selection's extent, and on the top ruler the caret paragraph's
    // indents and tab stops.
    void DrawMarks(wxDC& dc, int depth);

    KendrelView& m_view;
    bool m_horizontal;
    int m_marker = -1;
};
