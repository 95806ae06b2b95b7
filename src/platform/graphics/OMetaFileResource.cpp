#include "platform/graphics/OMetaFileResource.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CVariant.h"
#include "platform/common/props/IClassProperty.h"

#include <cmath>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(OMetaFileResource, DocResource, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kDocPerInch = 72000;

} // namespace

OMetaFileResource::OMetaFileResource(const OMetaFileResource& other) : IPropHandler(other), ParsedResource(other)
{
    // The preview is never changed once made, so the copy shares it.
    std::lock_guard lock(other.m_previewMutex);
    m_preview = other.m_preview;
    m_previewDpi = other.m_previewDpi;
}

bool OMetaFileResource::CreateFromOMetaFile(const OMetaFile& picture)
{
    if (picture.IsEmpty())
        return false;
    SetResourceData(picture.Save());
    return SetEmbedding(true);
}

void OMetaFileResource::OnDataChanged()
{
    ParsedResource::OnDataChanged();
    std::lock_guard lock(m_previewMutex);
    m_preview.reset();
    m_previewDpi = 0;
}

int OMetaFileResource::GetPreviewDPI() const
{
    std::lock_guard lock(m_previewMutex);
    return m_preview ? m_previewDpi : 0;
}

Kernel::CPtr<CLtBitmap> OMetaFileResource::GetPreviewImage(int dpi)
{
    if (dpi <= 0)
        return nullptr;
    {
        std::lock_guard lock(m_previewMutex);
        if (m_preview && m_previewDpi == dpi)
            return m_preview;
    }
    const OMetaFile* picture = GetPicture();
    if (!picture || picture->IsEmpty())
        return nullptr;
    const CRect box = picture->GetBBox();
    const double width = std::ceil(std::abs(double(box.Width())) * dpi / kDocPerInch);
    const double height = std::ceil(std::abs(double(box.Height())) * dpi / kDocPerInch);
    if (width < 1 || height < 1 || width > kMaxPreviewSide || height > kMaxPreviewSide)
        return nullptr;
    Kernel::CPtr<CLtBitmap> preview(new CLtBitmap);
    if (!preview->Create(int32_t(width), int32_t(height), 32))
        return nullptr;
    {
        CAlphaBitmapRC rc(*preview);
        picture->Play(rc, O2DDblRect(0, 0, width * kDocPerInch / dpi, height * kDocPerInch / dpi));
        rc.Flush();
    }
    std::lock_guard lock(m_previewMutex);
    m_preview = preview;
    m_previewDpi = dpi;
    return preview;
}

bool OMetaFileResource::RemapColours(ColourCallback callback, void* context)
{
    // The parsed picture is shared and read-only: the change goes through a copy of the data.
    OMetaFile picture;
    if (!callback || (!IsLoaded() && !LoadResource()) || !picture.Load(GetResourceData()))
        return false;
    struct Visitor : CColourVisitor {
        ColourCallback callback;
        void* context;
        bool changed = false;
        void VisitColour(std::unique_ptr<CColour>& colour) override
        {
            if (colour && callback(colour, context))
                changed = true;
        }
    } visitor;
    visitor.callback = callback;
    visitor.context = context;
    picture.RemapColours(visitor);
    if (visitor.changed)
        SetResourceData(picture.Save());
    return true;
}

bool OMetaFileResource::HasPostScript()
{
    const OMetaFile* picture = GetPicture();
    return picture && picture->HasPostScript();
}

std::string_view OMetaFileResource::GetPostScript()
{
    const OMetaFile* picture = GetPicture();
    return picture ? std::string_view(picture->GetPostScript()) : std::string_view();
}

bool OMetaFileResource::GetPostScriptRange(uint64_t& offset, uint64_t& length, O2DDblRect& boundingBox)
{
    const OMetaFile* picture = GetPicture();
    if (!picture || !picture->HasPostScript())
        return false;
    offset = picture->GetPostScriptOffset();
    length = picture->GetPostScript().size();
    boundingBox = picture->GetPostScriptBBox();
    return true;
}

bool OMetaFileResource::GetProperties(IClassProperty* node) const
{
    if (!DocResource::GetProperties(node))
        return false;
    std::lock_guard lock(m_previewMutex);
    if (m_preview) {
        node->AddAttribute(L"PreviewDPI", CVariant(int32_t(m_previewDpi)));
        m_preview->GetProperties(node->AddProperty(L"Preview"));
    }
    return true;
}

bool OMetaFileResource::SetProperties(IClassProperty* node)
{
    if (!DocResource::SetProperties(node))
        return false;
    Kernel::CPtr<CLtBitmap> preview;
    CVariant dpi;
    IClassProperty* child = node->GetChild(L"Preview");
    if (child && node->GetAttribute(L"PreviewDPI", dpi) && dpi.ToInt() > 0) {
        preview = new CLtBitmap;
        if (!preview->SetProperties(child) || preview->IsEmpty())
            preview.reset(); // made again when asked for
    }
    std::lock_guard lock(m_previewMutex);
    m_preview = preview;
    m_previewDpi = preview ? dpi.ToInt() : 0;
    return true;
}

} // namespace OrvelGDI
