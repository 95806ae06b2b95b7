#include "app/preview/PreviewPixels.h"

#include <algorithm>

bool PreviewPixels::HasContent() const
{
    if (pixels.empty())
        return false;
    const uint32_t first = pixels.front();
    return std::any_of(pixels.begin(), pixels.end(), [first](uint32_t p) { return p != first; });
}

PreviewPixels PreviewPixels::RecoverAlpha(const PreviewPixels& onWhite, const PreviewPixels& onBlack)
{
    PreviewPixels out(onBlack.width, onBlack.height);
    out.dpi = onBlack.dpi;
    const size_t count = std::min(onWhite.pixels.size(), onBlack.pixels.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t w = onWhite.pixels[i];
        const uint32_t b = onBlack.pixels[i];
        uint32_t result = 0;
        int alpha = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int wc = static_cast<int>((w >> shift) & 0xFF);
            const int bc = static_cast<int>((b >> shift) & 0xFF);
            // The difference the background made is what shows through.
            const int a = std::clamp(255 + bc - wc, 0, 255);
            const int c = a != 0 ? std::min(255, bc * 255 / a) : 255;
            result |= static_cast<uint32_t>(c) << shift;
            alpha = a; // the red byte's, the last of the three
        }
        out.pixels[i] = result | static_cast<uint32_t>(alpha) << 24;
    }
    return out;
}
