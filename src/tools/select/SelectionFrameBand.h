#pragma once
// The band of small blocks round a single selected object: between the box
// of its corner handles grown and shrunk by two and a half pixels, rising to
// the rotation handle when there is one. The blocks stand on a grid at 45
// degrees to the object's own sides, so the band reads the same however it
// is turned; they are drawn clipped to the band.
#include "platform/geometry/O2DDblPoint.h"

#include <array>
#include <vector>

class SelectionFrameBand {
public:
    using Block = std::array<O2DDblPoint, 4>;
    struct Band {
        // The band itself: the outer outline, then the inner one the other way round.
        std::vector<std::vector<O2DDblPoint>> outlines;
        // Squares on a diagonal grid that touch the band; drawn clipped to it.
        std::vector<Block> blocks;
    };

    // `corners`: the centres of corner handles 0, 2, 4 and 6 in paper
    // coordinates; `rotationHandle`: the rotation handle's centre, or null;
    // `pixel`: paper units of one device pixel.
    static Band Make(const std::array<O2DDblPoint, 4>& corners, const O2DDblPoint* rotationHandle,
                                     double pixel);
};
