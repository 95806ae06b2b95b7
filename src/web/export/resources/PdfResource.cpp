#include "web/export/resources/PdfResource.h"

#include "web/export/resources/OpaqueRows.h"

#include <cairo.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <memory>

VT_IMPLEMENT_SERIAL(PdfResource, FileResource, VERSIONABLE_SCHEMA | 1)

namespace {

struct GObjectFree {
    void operator()(void* object) const { g_object_unref(object); }
};
using Document = std::unique_ptr<PopplerDocument, GObjectFree>;
using Page = std::unique_ptr<PopplerPage, GObjectFree>;

// The first page of the bytes; null when they are not a PDF that opens.
Page FirstPage(std::string_view bytes, Document& document)
{
    if (bytes.empty())
        return nullptr;
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    GError* error = nullptr;
    document.reset(poppler_document_new_from_bytes(data, nullptr, &error));
    g_bytes_unref(data);
    if (error)
        g_error_free(error);
    if (!document || poppler_document_get_n_pages(document.get()) < 1)
        return nullptr;
    return Page(poppler_document_get_page(document.get(), 0));
}

} // namespace

PdfResource::PdfResource() = default;
PdfResource::PdfResource(OrvelGDI::CGDIResourceManager* manager) : FileResourceKind(manager) {}
PdfResource::PdfResource(const PdfResource& other) : IPropHandler(other), FileResourceKind(other) {}
PdfResource::~PdfResource() = default;

void PdfResource::OnDataChanged()
{
    std::lock_guard lock(m_mutex);
    m_pageSize.reset();
    m_page.reset();
}

CSize PdfResource::GetPageSize()
{
    // Loading tells OnDataChanged, which takes the lock: load first.
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (!m_pageSize) {
        m_pageSize = CSize(0, 0);
        Document document;
        if (Page page = loaded ? FirstPage(GetResourceData(), document) : nullptr) {
            double w = 0, h = 0;
            poppler_page_get_size(page.get(), &w, &h);
            if (w > 0 && h > 0 && w < 1e6 && h < 1e6)
                m_pageSize = CSize(static_cast<int32_t>(std::lround(w * 1000)), static_cast<int32_t>(std::lround(h * 1000)));
        }
    }
    return *m_pageSize;
}

Kernel::CPtr<OrvelGDI::CLtBitmap> PdfResource::RenderPage(int width, int height)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (m_page && m_page->GetWidth() >= width && m_page->GetHeight() >= height)
        return m_page;
    Document document;
    Page page = loaded ? FirstPage(GetResourceData(), document) : nullptr;
    if (!page)
        return nullptr;
    double w = 0, h = 0;
    poppler_page_get_size(page.get(), &w, &h);
    if (w <= 0 || h <= 0)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, width / w, height / h);
    poppler_page_render(page.get(), cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        bitmap = OpaqueBitmapFromRows(cairo_image_surface_get_data(surface), width, height,
                                      size_t(cairo_image_surface_get_stride(surface)));
    cairo_surface_destroy(surface);
    if (!bitmap)
        return nullptr;
    m_page = bitmap;
    return m_page;
}
