#include "attributes/tables/TransparencyBitmap.h"

#include "attributes/tables/FillPicture.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(TransparencyBitmap, CTransparencyBitmap, VERSIONABLE_SCHEMA | 10)

TransparencyBitmap::TransparencyBitmap(const CTransparencyBitmap& base, BitmapResource* resource)
    : CTransparencyBitmap(base)
{
    SetResource(resource);
}

void TransparencyBitmap::SetResource(BitmapResource* resource)
{
    m_resource = resource;
    SetBitmap(FillPicture::PictureOf(resource));
}

bool TransparencyBitmap::EqualValue(const CFill& other) const
{
    const auto* o = dynamic_cast<const TransparencyBitmap*>(&other);
    if (!o || !CFillGradient::EqualValue(other) || IsTiled() != o->IsTiled() ||
        IsWhiteTransparent() != o->IsWhiteTransparent())
        return false;
    return FillPicture::SameResource(m_resource.get(), o->m_resource.get());
}

void TransparencyBitmap::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    CTransparencyBitmap::Serialize(ar);
    Kernel::CPtr<BitmapResource> resource = FillPicture::Serialize(ar, m_resource.get());
    if (!ar.IsStoring())
        SetResource(resource.get());
}

bool TransparencyBitmap::GetProperties(IClassProperty* node) const
{
    if (!CTransparencyBitmap::GetProperties(node))
        return false;
    FillPicture::Write(node, m_resource.get());
    return true;
}

bool TransparencyBitmap::SetProperties(IClassProperty* node)
{
    if (!CTransparencyBitmap::SetProperties(node))
        return false;
    if (Kernel::CPtr<BitmapResource> read = FillPicture::Read(node))
        SetResource(read.get());
    return true;
}
