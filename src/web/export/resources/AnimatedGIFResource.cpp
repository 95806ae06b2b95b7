#include "web/export/resources/AnimatedGIFResource.h"

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/GifCodec.h"

#include <span>

VT_IMPLEMENT_SERIAL(AnimatedGIFResource, FileResource, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int32_t kUnitsPerPixel = 72000 / 96;
}

void AnimatedGIFResource::OnDataChanged()
{
    std::lock_guard lock(m_mutex);
    m_previewTried = false;
    m_preview.reset();
}

bool AnimatedGIFResource::CreatePreview()
{
    // Loading tells OnDataChanged, which takes the lock: load first.
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (m_previewTried)
        return m_preview != nullptr;
    m_previewTried = true;
    if (!loaded)
        return false;
    const std::string& data = GetResourceData();
    const std::span bytes(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    if (!OrvelGDI::GifCodec::Sniff(bytes))
        return false;
    try {
        m_preview = new OrvelGDI::CLtBitmap(OrvelGDI::GifCodec::Read(bytes));
    } catch (const OrvelGDI::CPictureException&) {
        return false;
    }
    return true;
}

Kernel::CPtr<OrvelGDI::CLtBitmap> AnimatedGIFResource::GetPreviewBitmap()
{
    CreatePreview();
    std::lock_guard lock(m_mutex);
    return m_preview;
}

CSize AnimatedGIFResource::GetPixelSize()
{
    const auto preview = GetPreviewBitmap();
    return preview ? CSize(preview->GetWidth(), preview->GetHeight()) : CSize(0, 0);
}

CSize AnimatedGIFResource::GetNaturalSize()
{
    const CSize pixels = GetPixelSize();
    return CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel);
}
