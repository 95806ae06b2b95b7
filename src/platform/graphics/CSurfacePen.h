#pragma once
// A pen of the device rather than the document: its width is in device
// pixels whatever the zoom, for outlines and marks drawn over a page
// (hotspots, guides) that must stay crisp and thin.

#include "platform/graphics/GDITypes.h"

namespace OrvelGDI {

class CSurfacePen {
public:
    enum Style : int { kNone = 0, kSolid = 1, kDashed = 2, kDotted = 3 };

    CSurfacePen() = default;
    // Unknown styles draw solid; widths below one pixel draw one pixel wide.
    CSurfacePen(int style, int width, COLORREF colour)
        : m_style(style >= kNone && style <= kDotted ? style : kSolid), m_width(width < 1 ? 1 : width),
          m_colour(colour)
    {
    }

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColour() const { return m_colour; }
    bool IsNone() const { return m_style == kNone; }

private:
    int m_style = kNone;
    int m_width = 1;
    COLORREF m_colour = 0;
};

} // namespace OrvelGDI
