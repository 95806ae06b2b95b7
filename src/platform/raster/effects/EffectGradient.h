#pragma once
// A colour gradient of an effect: stops of colour and opacity along 0-1,
// and the angle a linear or conical fill runs at.

#include <cstdint>
#include <vector>

struct EffectGradient {
    struct Stop {
        double position;
        // Blue in the low byte, then green, then red.
        uint32_t colour;
        int32_t alpha; // 0-255
        bool operator==(const Stop&) const = default;
    };
    // Kept in position order; black to white when made.
    std::vector<Stop> stops{{0, 0, 255}, {1, 0x00FFFFFF, 255}};
    // Radians anticlockwise from the positive x axis.
    double angle = 0;

    bool operator==(const EffectGradient&) const = default;

    // The premultiplied BGRA colour at t (clamped to 0-1); transparent without stops.
    void At(double t, uint8_t out[4]) const;
    // Sorts the stops and clamps their values, as after reading them from a file.
    void Normalise();
};
