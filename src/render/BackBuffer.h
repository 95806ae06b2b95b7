#pragma once
// A window's off-screen picture (the rulers and their corner): a paint
// draws everything into the buffer and then copies only the invalid part to
// the window in one block. The buffer is kept between paints and made anew
// only when the window's size changes, so what lies outside the invalid
// part keeps what was painted before.
#include "platform/geometry/CRect.h"

#include <cairo.h>

class BackBuffer {
public:
    BackBuffer() = default;
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;
    ~BackBuffer();

    // Starts a paint of a client area of that size whose invalid part is the
    // clip box (client pixels): answers a drawing context on the buffer,
    // clipped to the paint rectangle (the clip box grown by 2 pixels to the
    // right and bottom), valid until End. Null when the buffer cannot be made.
    cairo_t* Begin(const CSize& clientSize, const CRect& clipBox);
    // Copies the paint rectangle to the same place of the target when asked,
    // and ends the paint.
    void End(cairo_t* target, bool copy);
    // Makes a buffer of the new size (its contents are lost).
    void Resize(const CSize& size);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const CRect& GetPaintRect() const { return m_paint; }
    bool IsPainting() const { return m_dc != nullptr; }
    cairo_surface_t* GetSurface() const { return m_bitmap; }

private:
    cairo_surface_t* m_bitmap = nullptr;
    cairo_t* m_dc = nullptr;
    int m_width = 0;
    int m_height = 0;
    CRect m_paint;
};
