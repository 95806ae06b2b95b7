#include "platform/kernel/bitmap/AlphaTables.h"

namespace Kernel {

const AlphaTables& AlphaTables::Get()
{
    static const AlphaTables tables = [] {
        AlphaTables t{};
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t v = 0; v < 256; ++v) {
                t.premultiply[a][v] = uint8_t((v * a + 127) / 255);
                const uint32_t u = a ? (v * 255 + a / 2) / a : v;
                t.unpremultiply[a][v] = uint8_t(u > 255 ? 255 : u);
            }
        return t;
    }();
    return tables;
}

} // namespace Kernel
