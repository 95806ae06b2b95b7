#pragma once
// A colour table of up to 256 entries with nearest-colour lookup.

#include <array>
#include <cstdint>

namespace Kernel {

class CPalette {
public:
    // Entries hold red in bits 0-7, green 8-15, blue 16-23 (bytes R, G, B, 0 in memory).
    std::array<uint32_t, 256> entries{};
    int count = 0;

    // Index of the entry closest to the colour's low 24 bits; ties go to the lowest index.
    int GetNearestPaletteIndex(uint32_t colour) const;
    // Index of an entry with exactly that colour, or -1.
    int FindExact(uint32_t colour) const;

private:
    // The last lookup, since neighbouring pixels usually repeat a colour.
    mutable uint32_t m_lastColour = 0xFFFFFFFFu;
    mutable int m_lastIndex = 0;
};

} // namespace Kernel
