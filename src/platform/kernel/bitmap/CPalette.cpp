#include "platform/kernel/bitmap/CPalette.h"

namespace Kernel {

int CPalette::GetNearestPaletteIndex(uint32_t colour) const
{
    colour &= 0xFFFFFFu;
    if (colour == m_lastColour)
        return m_lastIndex;
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    int best = 0;
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < count; ++i) {
        const uint32_t e = entries[i];
        const int dr = int(e & 0xFF) - r, dg = int((e >> 8) & 0xFF) - g, db = int((e >> 16) & 0xFF) - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    m_lastColour = colour;
    m_lastIndex = best;
    return best;
}

int CPalette::FindExact(uint32_t colour) const
{
    colour &= 0xFFFFFFu;
    for (int i = 0; i < count; ++i)
        if ((entries[i] & 0xFFFFFFu) == colour)
            return i;
    return -1;
}

} // namespace Kernel
