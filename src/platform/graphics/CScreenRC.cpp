#include "platform/graphics/CScreenRC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace OrvelGDI {

CScreenRC::CScreenRC(int width, int height) : CImageRC(CreateImage(CAIRO_FORMAT_RGB24, width, height), width, height) {}

uint32_t CScreenRC::GetPixel(int x, int y)
{
    return RawPixel(x, y) & 0xFFFFFF;
}

void CScreenRC::Clear(uint32_t rgb)
{
    FillDevice(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

void CScreenRC::AddInvalidRegion(const CRect& pixels)
{
    CRect r = pixels;
    r.NormalizeRect();
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, GetWidth());
    r.bottom = std::min(r.bottom, GetHeight());
    if (r.right > r.left && r.bottom > r.top)
        m_invalid.push_back(r);
}

void CScreenRC::Scroll(int dx, int dy)
{
    const int w = GetWidth(), h = GetHeight();
    if (dx == 0 && dy == 0)
        return;
    Flush();
    uint8_t* bits = cairo_image_surface_get_data(Surface());
    const int stride = GetStride();
    if (std::abs(dx) < w && std::abs(dy) < h) {
        // Rows move in the order that never reads a row already overwritten.
        const int rows = h - std::abs(dy), cols = w - std::abs(dx);
        const int srcX = std::max(0, -dx), dstX = std::max(0, dx);
        for (int i = 0; i < rows; ++i) {
            const int y = dy > 0 ? rows - 1 - i : i;
            const int srcY = y + std::max(0, -dy), dstY = y + std::max(0, dy);
            std::memmove(bits + ptrdiff_t(dstY) * stride + dstX * 4, bits + ptrdiff_t(srcY) * stride + srcX * 4,
                         size_t(cols) * 4);
        }
        cairo_surface_mark_dirty(Surface());
    }
    std::vector<CRect> moved;
    moved.swap(m_invalid);
    for (CRect r : moved) {
        r.OffsetRect(dx, dy);
        AddInvalidRegion(r);
    }
    if (dx > 0)
        AddInvalidRegion(CRect(0, 0, dx, h));
    else if (dx < 0)
        AddInvalidRegion(CRect(w + dx, 0, w, h));
    if (dy > 0)
        AddInvalidRegion(CRect(0, 0, w, dy));
    else if (dy < 0)
        AddInvalidRegion(CRect(0, h + dy, w, h));
}

} // namespace OrvelGDI
