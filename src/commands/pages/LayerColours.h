#pragma once
// The colours the program gives layers by number: master page n shows its
// primary layer in entry n of a ten-colour cycle.
#include <cstdint>

namespace LayerColours {

// 0x00BBGGRR; a negative number counts as 0.
inline uint32_t Cycle(int index)
{
    static constexpr uint32_t kCycle[10] = {0x008000, 0x0000C8, 0xFFFF00, 0x0000FF, 0x00FF00,
                                            0xFF00FF, 0x7EB4CD, 0x800000, 0x3364A0, 0xFF0080};
    return kCycle[(index < 0 ? 0 : index) % 10];
}

} // namespace LayerColours
