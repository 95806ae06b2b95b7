#pragma once
// The colour picker's magnifier: a bordered popup of 90 x 90 pixels that
// shows the 11 x 11 screen pixels round the picking point eight times
// enlarged, with a cross hair whose arms stop 4 pixels short of the centre.
// It sits 30 pixels right of the point.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <wx/popupwin.h>

class wxDC;

class ColourPickerZoomWnd : public wxPopupWindow {
public:
    static constexpr int kSize = 90;
    static constexpr int kOffset = 30;

    explicit ColourPickerZoomWnd(wxWindow* parent);

    // Shows the window beside a screen point, magnifying the screen round it.
    void MoveTo(CPoint screen);
    // The screen area the window magnifies (right and bottom exclusive).
    CRect GetSourceRect() const { return m_source; }
    // Draws the magnified source and the cross hair into a client-sized DC.
    void Draw(wxDC& dc, wxDC& screen) const;

private:
    void OnPaint(wxPaintEvent& event);

    CRect m_source;
};
