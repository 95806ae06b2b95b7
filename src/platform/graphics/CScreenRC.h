#pragma once
// The render context of a view on screen: an opaque picture of the view's
// size that the window shows, with the parts of it that need drawing again
// (invalid regions, device pixels) and scrolling of what is already drawn.

#include "platform/geometry/CRect.h"
#include "platform/graphics/CImageRC.h"

#include <vector>

namespace OrvelGDI {

class CScreenRC : public CImageRC {
public:
    // Throws std::invalid_argument for sizes that are not positive or too large.
    CScreenRC(int width, int height);

    // GetBits: rows of 32-bit pixels (the top byte unused) for the window to show.
    // The pixel as 0xRRGGBB.
    uint32_t GetPixel(int x, int y);
    // Paints every pixel (0xRRGGBB).
    void Clear(uint32_t rgb);

    // Parts to draw again, clipped to the device; empty rectangles are ignored.
    void AddInvalidRegion(const CRect& pixels);
    const std::vector<CRect>& GetInvalidRegions() const { return m_invalid; }
    void RemoveInvalidRegions() { m_invalid.clear(); }
    // Moves what is drawn by (dx, dy) pixels; the strips uncovered become
    // invalid, and so do invalid regions, moved along.
    void Scroll(int dx, int dy);

private:
    std::vector<CRect> m_invalid;
};

} // namespace OrvelGDI
