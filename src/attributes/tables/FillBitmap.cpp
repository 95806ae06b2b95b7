#include "attributes/tables/FillBitmap.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/pictures/CLtBitmap.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(FillBitmap, CFillBitmap, VERSIONABLE_SCHEMA | 10)

FillBitmap::FillBitmap(const CFillBitmap& base, BitmapResource* resource) : CFillBitmap(base)
{
    SetResource(resource);
}

void FillBitmap::SetResource(BitmapResource* resource)
{
    m_resource = resource;
    if (!m_resource) {
        SetBitmap(nullptr);
        return;
    }
    m_resource->SetSubSamplingIndex(0);
    Kernel::CPtr<CLtBitmap> full = m_resource->GetBitmap(true);
    if (!full) {
        SetBitmap(nullptr);
        return;
    }
    const int bpp = full->GetBitsPerPixel();
    if (bpp != 8 && bpp != 32) {
        auto converted = std::make_shared<CLtBitmap>(*full);
        if (converted->SetColourDepth(bpp < 8 ? 8 : 24))
            SetBitmap(std::move(converted));
        else
            SetBitmap(nullptr);
        return;
    }
    // Shared with the resource: the fill keeps its reference alive.
    SetBitmap(std::shared_ptr<const CLtBitmap>(full.get(), [keep = full](const CLtBitmap*) mutable { keep.reset(); }));
}

bool FillBitmap::EqualValue(const CFill& other) const
{
    // The picture comes from the resource: the resources decide, not the
    // decoded pixels (a picture read back may decode in another layout).
    const auto* o = dynamic_cast<const FillBitmap*>(&other);
    if (!o || !CFillGradient::EqualValue(other) || IsTiled() != o->IsTiled())
        return false;
    return m_resource == o->m_resource || (m_resource && o->m_resource && *m_resource == *o->m_resource);
}

size_t FillBitmap::ValueHash() const
{
    return CFillBitmap::ValueHash();
}

void FillBitmap::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    CFillBitmap::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_resource.get());
        return;
    }
    Kernel::CPtr<BitmapResource> resource(static_cast<BitmapResource*>(ar.ReadObject(RUNTIME_CLASS(BitmapResource))));
    if (resource)
        SetResource(resource.get());
    else
        m_resource.reset();
}

bool FillBitmap::GetProperties(IClassProperty* node) const
{
    if (!CFillBitmap::GetProperties(node))
        return false;
    if (m_resource)
        WritePropertyObject(node, L"BitmapResource", m_resource.get());
    return true;
}

bool FillBitmap::SetProperties(IClassProperty* node)
{
    if (!CFillBitmap::SetProperties(node))
        return false;
    BitmapResource* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, L"BitmapResource", read, nullptr, error) && read)
        SetResource(read);
    return true;
}
