#include "web/export/resources/EPSResource.h"

#include "web/export/resources/EPSRender.h"

#include "platform/graphics/CMetafile.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/TiffCodec.h"

#include <algorithm>
#include <span>

VT_IMPLEMENT_SERIAL(EPSResource, FileResource, VERSIONABLE_SCHEMA | 10)

EPSResource::EPSResource() = default;
EPSResource::EPSResource(OrvelGDI::CGDIResourceManager* manager) : FileResourceKind(manager) {}
EPSResource::EPSResource(const EPSResource& other) : IPropHandler(other), FileResourceKind(other) {}
EPSResource::~EPSResource() = default;

void EPSResource::OnDataChanged()
{
    std::lock_guard lock(m_mutex);
    m_parsed = false;
    m_layout.reset();
    m_previewTried = false;
    m_previewBitmap.reset();
    m_previewMetafile.reset();
}

const EPSLayout* EPSResource::Layout()
{
    // Loading tells OnDataChanged, which takes the lock: load first.
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (!m_parsed) {
        m_parsed = true;
        if (loaded)
            m_layout = ParseEPSLayout(GetResourceData());
    }
    return m_layout ? &*m_layout : nullptr;
}

bool EPSResource::IsValidEPS()
{
    return Layout() != nullptr;
}

std::optional<EPSBox> EPSResource::GetEPSBbox()
{
    const EPSLayout* layout = Layout();
    return layout ? layout->box : std::nullopt;
}

EPSSection EPSResource::GetPostScriptSection()
{
    const EPSLayout* layout = Layout();
    return layout ? layout->postScript : EPSSection();
}

CSize EPSResource::GetNaturalSize()
{
    const std::optional<EPSBox> box = GetEPSBbox();
    if (!box)
        return CSize(0, 0);
    return CSize(box->Width() * 1000, box->Height() * 1000);
}

bool EPSResource::CreatePreview()
{
    const EPSLayout* layout = Layout();
    std::lock_guard lock(m_mutex);
    if (m_previewTried)
        return m_previewBitmap || m_previewMetafile;
    m_previewTried = true;
    if (!layout)
        return false;
    const std::string_view data = GetResourceData();
    if (layout->box) {
        const EPSBox& box = *layout->box;
        const double longest = std::max(box.Width(), box.Height());
        const double scale = std::min(kPreviewDpi / 72.0, kMaxPreviewSide / longest);
        m_previewBitmap = RenderEPS(layout->postScript.Of(data), box, scale);
        if (m_previewBitmap)
            return true;
    }
    if (!layout->tiffPreview.IsEmpty()) {
        const std::string_view tiff = layout->tiffPreview.Of(data);
        try {
            m_previewBitmap = new OrvelGDI::CLtBitmap(OrvelGDI::TiffCodec::Read(
                std::span(reinterpret_cast<const uint8_t*>(tiff.data()), tiff.size())));
            return true;
        } catch (const OrvelGDI::CPictureException&) {
            // A damaged preview: try the next kind.
        }
    }
    if (!layout->wmfPreview.IsEmpty()) {
        auto metafile = std::make_unique<OrvelGDI::CMetafile>();
        if (metafile->Load(std::string(layout->wmfPreview.Of(data)))) {
            m_previewMetafile = std::move(metafile);
            return true;
        }
    }
    return false;
}

Kernel::CPtr<OrvelGDI::CLtBitmap> EPSResource::GetPreviewBitmap()
{
    CreatePreview();
    std::lock_guard lock(m_mutex);
    return m_previewBitmap;
}

const OrvelGDI::CMetafile* EPSResource::GetPreviewMetafile()
{
    CreatePreview();
    std::lock_guard lock(m_mutex);
    return m_previewMetafile.get();
}
