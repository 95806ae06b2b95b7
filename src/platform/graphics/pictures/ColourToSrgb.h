#pragma once
// Pictures whose files describe their own colours (an embedded ICC profile,
// or a gamma and primaries) are turned into sRGB for display, as browsers
// show them. Works on straight 8-bit B, G, R, A pixels; alpha is kept.

#include <cstdint>
#include <optional>
#include <span>

namespace Kernel {
class CBaseBitmap;
}

namespace OrvelGDI {

class ColourToSrgb {
public:
    // White point and red, green and blue primaries as CIE xy.
    struct Primaries {
        double whiteX, whiteY, redX, redY, greenX, greenY, blueX, blueY;
    };

    // Through an ICC profile (RGB or grey); false, pixels untouched, when
    // lcms2 cannot use the profile.
    static bool FromProfile(Kernel::CBaseBitmap& bitmap, std::span<const uint8_t> profile);
    // Through the file's gamma (the exponent that encoded the samples, as
    // 0.45455 for 1/2.2) and primaries, each optional: sRGB's stand in for
    // what is missing. False when neither is given or they are unusable.
    static bool FromGamma(Kernel::CBaseBitmap& bitmap, std::optional<double> fileGamma,
                          const std::optional<Primaries>& primaries);
};

} // namespace OrvelGDI
