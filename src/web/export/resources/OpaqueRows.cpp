#include "web/export/resources/OpaqueRows.h"

Kernel::CPtr<OrvelGDI::CLtBitmap> OpaqueBitmapFromRows(const unsigned char* rows, int width, int height,
                                                       size_t stride)
{
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap(new OrvelGDI::CLtBitmap);
    if (!rows || !bitmap->CreateNoFill(width, height, 32, OrvelGDI::CLtBitmap::kOrderBGR))
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = rows + size_t(y) * stride;
        uint8_t* to = bitmap->GetRow(y);
        for (int x = 0; x < width; ++x) {
            to[4 * x] = from[4 * x];
            to[4 * x + 1] = from[4 * x + 1];
            to[4 * x + 2] = from[4 * x + 2];
            to[4 * x + 3] = 255;
        }
    }
    return bitmap;
}
