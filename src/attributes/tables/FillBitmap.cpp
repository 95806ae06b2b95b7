#include "attributes/tables/FillBitmap.h"

#include "attributes/tables/FillPicture.h"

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
    SetBitmap(FillPicture::PictureOf(resource));
}

bool FillBitmap::EqualValue(const CFill& other) const
{
    // The picture comes from the resource: the resources decide, not the
    // decoded pixels (a picture read back may decode in another layout).
    const auto* o = dynamic_cast<const FillBitmap*>(&other);
    if (!o || !CFillGradient::EqualValue(other) || IsTiled() != o->IsTiled())
        return false;
    return FillPicture::SameResource(m_resource.get(), o->m_resource.get());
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
    Kernel::CPtr<BitmapResource> resource = FillPicture::Serialize(ar, m_resource.get());
    if (!ar.IsStoring())
        SetResource(resource.get());
}

bool FillBitmap::GetProperties(IClassProperty* node) const
{
    if (!CFillBitmap::GetProperties(node))
        return false;
    FillPicture::Write(node, m_resource.get());
    return true;
}

bool FillBitmap::SetProperties(IClassProperty* node)
{
    if (!CFillBitmap::SetProperties(node))
        return false;
    if (Kernel::CPtr<BitmapResource> read = FillPicture::Read(node))
        SetResource(read.get());
    return true;
}
