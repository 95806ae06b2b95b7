#pragma once
// The glow round the object under the pointer: the object is rendered alone
// into a picture of its own, its alpha blurred into a halo in one colour,
// and the object's own shape cut out of the halo, so that only the glow
// outside it shows and the object is not drawn twice.
#include "platform/geometry/O2DLtGeneral.h"

#include <cstdint>
#include <vector>

class DrawObject;

namespace OrvelGDI {
class CRenderContext;
}

class HoverGlow {
public:
    // The halo's blur radius (device pixels) and its gain on the blurred alpha.
    static constexpr double kRadius = 3;
    static constexpr double kIntensity = 5;
    // Opacity of the glow of a page object and of one seen through a master page.
    static constexpr int kOpacity = 192;
    static constexpr int kMasterOpacity = 128;

    // The halo of a premultiplied BGRA picture (`stride` bytes a row) as a
    // premultiplied BGRA picture of the same size in `rgb` (0xRRGGBB): the
    // blurred alpha times the gain, at `opacity` (0-255), less the
    // picture's own alpha at each pixel, never below 0.
    static std::vector<uint8_t> MakeHalo(const uint8_t* bgra, int width, int height, int stride, uint32_t rgb,
                                         int opacity);
    // Draws the glow of the object, placed in paper coordinates by
    // `toPaper`, into the render context (whose transform maps paper to
    // device pixels); false when nothing of it falls on the device.
    static bool Draw(OrvelGDI::CRenderContext& rc, DrawObject& object, const O2DLtGeneral& toPaper, uint32_t rgb,
                     int opacity);
};
