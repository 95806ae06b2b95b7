#include "render/BackBuffer.h"

BackBuffer::~BackBuffer()
{
    if (m_dc)
        cairo_destroy(m_dc);
    if (m_bitmap)
        cairo_surface_destroy(m_bitmap);
}

void BackBuffer::Resize(const CSize& size)
{
    if (m_bitmap)
        cairo_surface_destroy(m_bitmap);
    m_bitmap = nullptr;
    m_width = size.cx;
    m_height = size.cy;
    if (m_width > 0 && m_height > 0) {
        m_bitmap = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
        if (cairo_surface_status(m_bitmap) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(m_bitmap);
            m_bitmap = nullptr;
        }
    }
}

cairo_t* BackBuffer::Begin(const CSize& clientSize, const CRect& clipBox)
{
    // A paint that was never ended gives way to the new one.
    if (m_dc) {
        cairo_destroy(m_dc);
        m_dc = nullptr;
    }
    m_paint = clipBox;
    m_paint.right += 2;
    m_paint.bottom += 2;
    if (clientSize.cx != m_width || clientSize.cy != m_height || !m_bitmap)
        Resize(clientSize);
    if (!m_bitmap)
        return nullptr;
    m_dc = cairo_create(m_bitmap);
    cairo_rectangle(m_dc, m_paint.left, m_paint.top, m_paint.Width(), m_paint.Height());
    cairo_clip(m_dc);
    return m_dc;
}

void BackBuffer::End(cairo_t* target, bool copy)
{
    if (!m_dc)
        return;
    cairo_surface_flush(m_bitmap);
    if (copy && target) {
        cairo_save(target);
        cairo_rectangle(target, m_paint.left, m_paint.top, m_paint.Width(), m_paint.Height());
        cairo_clip(target);
        cairo_set_source_surface(target, m_bitmap, 0, 0);
        cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
        cairo_paint(target);
        cairo_restore(target);
    }
    cairo_destroy(m_dc);
    m_dc = nullptr;
}
