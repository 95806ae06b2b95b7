#include "web/export/resources/PdfResource.h"

#include "web/export/resources/OpaqueRows.h"
#include "web/export/resources/PdfFirstPage.h"

#include <algorithm>
#include <cmath>
#include <memory>

VT_IMPLEMENT_SERIAL(PdfResource, FileResource, VERSIONABLE_SCHEMA | 1)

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
        double w = 0, h = 0;
        if (loaded && PdfFirstPage(GetResourceData()).GetSize(w, h) && w < 1e6 && h < 1e6)
            m_pageSize = CSize(static_cast<int32_t>(std::lround(w * 1000)), static_cast<int32_t>(std::lround(h * 1000)));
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
    if (!loaded)
        return nullptr;
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap;
    PdfFirstPage(GetResourceData()).Render(width, height, [&](const unsigned char* rows, size_t stride) {
        bitmap = OpaqueBitmapFromRows(rows, width, height, stride);
    });
    if (!bitmap)
        return nullptr;
    m_page = bitmap;
    return m_page;
}
