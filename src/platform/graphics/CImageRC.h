#pragma once
// A render context over a picture in memory (a cairo image surface): its
// rows, and painting all of it with one colour.

#include "platform/graphics/CRenderContext.h"

namespace OrvelGDI {

class CImageRC : public CRenderContext {
public:
    const uint8_t* GetBits();
    int GetStride() const;

protected:
    CImageRC(cairo_surface_t* image, int width, int height) : CRenderContext(image, width, height) {}
    // A new picture; throws std::invalid_argument for sizes that are not
    // positive or too large (32767 a side, 2^28 pixels), std::bad_alloc when memory runs out.
    static cairo_surface_t* CreateImage(cairo_format_t format, int width, int height);
    // The 32-bit word of a pixel as the device stores it; 0 outside.
    uint32_t RawPixel(int x, int y);
    // Every pixel takes the colour (channels 0..1), whatever the clip.
    void FillDevice(double red, double green, double blue, double alpha);
};

} // namespace OrvelGDI
