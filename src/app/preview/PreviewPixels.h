#pragma once
// A captured preview: 32-bit pixels, blue, green, red and alpha bytes in
// memory order, rows from the top.
#include <cstddef>
#include <cstdint>
#include <vector>

struct PreviewPixels {
    int width = 0;
    int height = 0;
    int dpi = 96;
    std::vector<uint32_t> pixels;

    PreviewPixels() = default;
    PreviewPixels(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}

    // Some pixel differs from the first one: the page drew something.
    bool HasContent() const;
    // The preview of a page rendered on white and on black: a pixel equal in
    // both is opaque, one that follows the background is transparent.
    static PreviewPixels RecoverAlpha(const PreviewPixels& onWhite, const PreviewPixels& onBlack);
};
