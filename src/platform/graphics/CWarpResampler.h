#pragma once
// Resamples a picture through a warp given as a grid of output points: each
// grid cell is the image of an equal cell of the picture, drawn as two
// affinely mapped triangles. Samples are bilinear, from a box-filtered
// half-size level when the warp shrinks the picture by half or more; the
// triangles share their edges exactly (no seams, no double pixels), and the
// outline of the whole grid is antialiased.

#include "platform/geometry/O2DDblPoint.h"

#include <cstdint>
#include <vector>

namespace OrvelGDI {

class CWarpResampler {
public:
    // Premultiplied 32-bit pixels (cairo ARGB32 rows).
    struct Image {
        const uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };
    struct Target {
        uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };

    // `grid` holds (rows + 1) x (columns + 1) points, row by row, in target
    // pixels: grid[r * (columns + 1) + c] is where the picture's point
    // (width * c / columns, height * r / rows) lands. The target must start
    // cleared; pixels the warp does not reach stay so. False, target
    // unchanged, for an empty picture or grid. Without `smooth` each pixel
    // takes the nearest picture pixel instead (no blending, no smaller levels).
    static bool Warp(const Image& source, const std::vector<O2DDblPoint>& grid, int rows, int columns,
                     const Target& target, bool smooth = true);
};

} // namespace OrvelGDI
