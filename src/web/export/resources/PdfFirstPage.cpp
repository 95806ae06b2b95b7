#include "web/export/resources/PdfFirstPage.h"

#include <cairo.h>
#include <poppler.h>

void PdfFirstPage::Unref::operator()(void* object) const { g_object_unref(object); }

PdfFirstPage::PdfFirstPage(std::string_view bytes)
{
    if (bytes.empty())
        return;
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    GError* error = nullptr;
    m_document.reset(poppler_document_new_from_bytes(data, nullptr, &error));
    g_bytes_unref(data);
    if (error)
        g_error_free(error);
    if (m_document && poppler_document_get_n_pages(m_document.get()) >= 1)
        m_page.reset(poppler_document_get_page(m_document.get(), 0));
}

PdfFirstPage::~PdfFirstPage() = default;

bool PdfFirstPage::GetSize(double& width, double& height) const
{
    width = height = 0;
    if (!m_page)
        return false;
    poppler_page_get_size(m_page.get(), &width, &height);
    return width > 0 && height > 0;
}

bool PdfFirstPage::Render(int width, int height, const Rows& take) const
{
    double w = 0, h = 0;
    if (!GetSize(w, h) || width < 1 || height < 1)
        return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, width / w, height / h);
    poppler_page_render(m_page.get(), cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (drawn && take)
        take(cairo_image_surface_get_data(surface), size_t(cairo_image_surface_get_stride(surface)));
    cairo_surface_destroy(surface);
    return drawn;
}
