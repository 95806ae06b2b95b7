#pragma once
// The working state of one rendering of a set of layer effects: the object's
// picture as premultiplied BGRA, and the compositing of each effect kind.

#include <cstdint>
#include <vector>

#include "platform/kernel/bitmap/PixelRect.h"

namespace Kernel {
class CBaseBitmap;
}
class CLayerEffects;

class EffectRenderer {
public:
    // Copies the picture; false when it is empty or of an unknown layout.
    bool SetSource(const Kernel::CBaseBitmap& source);
    bool HasSource() const { return m_width > 0; }
    void Reset();

    // Renders over a premultiplied BGRA canvas of width × height (its pixels
    // are the backdrop; a canvas of another size starts transparent) whose pixel
    // (x, y) shows source pixel (x + offsetX, y + offsetY). Answers whether
    // the object itself was drawn.
    bool Render(const CLayerEffects& effects, std::vector<uint8_t>& canvas, int width, int height, int offsetX,
                int offsetY) const;

    // Whether rendering these effects draws the object.
    static bool DrawsObject(const CLayerEffects& effects);
    // Margins around a rectangle that the enabled effects reach.
    static Kernel::PixelRect Margins(const CLayerEffects& effects, const Kernel::PixelRect& rect);

private:
    std::vector<uint8_t> m_bgra;
    int m_width = 0;
    int m_height = 0;
};
