#include "objects/pictures/MetaFileObject.h"

#include "objects/pictures/PictureFit.h"
#include "objects/pictures/PictureRender.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"

#include "attributes/OwnedObjectIO.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

#include <cstdlib>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(MetaFileObject, PictureObject, VERSIONABLE_SCHEMA | 10)

MetaFileObject::MetaFileObject()
{
    SetBrushFill(CFillNone());
}

MetaFileObject::MetaFileObject(MetafileResource* resource) : MetaFileObject()
{
    SetMetafileResource(resource);
}

MetaFileObject::MetaFileObject(const MetaFileObject& other) : PictureObject(other), m_resource(other.m_resource) {}

void MetaFileObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<PictureObject>(*this, source, &MetaFileObject::CopyMetafileFrom);
}

void MetaFileObject::CopyMetafileFrom(const MetaFileObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_resource = other.m_resource;
}

bool MetaFileObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return PictureObject::IsSameAs(other, flags) &&
           SameResource(m_resource, static_cast<const MetaFileObject&>(other).m_resource);
}

int MetaFileObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitMetaFileObject(this) : WALK_STOP;
}

bool MetaFileObject::SetMetafileResource(MetafileResource* resource)
{
    m_resource = resource;
    if (m_resource) {
        const CRect box = m_resource->GetBBox();
        SetSize(CSize(box.Width(), box.Height()));
    }
    InvalidateBounds();
    return false;
}

bool MetaFileObject::AcceptResource(DocResource* resource)
{
    auto* metafile = dynamic_cast<MetafileResource*>(resource);
    if (!metafile)
        return false;
    SetMetafileResource(metafile);
    return true;
}

const CMetafile* MetaFileObject::GetMetafile() const
{
    return m_resource ? m_resource->GetMetafile() : nullptr;
}

CSize MetaFileObject::GetNaturalSize() const
{
    const CRect box = m_resource ? m_resource->GetBBox() : CRect();
    return box.IsRectEmpty() ? PictureObject::GetNaturalSize() : CSize(box.Width(), box.Height());
}

bool MetaFileObject::GetPixelSize(CSize& size) const
{
    const CMetafile* metafile = GetMetafile();
    if (!metafile)
        return false;
    size = CSize(std::abs(metafile->GetFrame().Width()), std::abs(metafile->GetFrame().Height()));
    return true;
}

void MetaFileObject::InitialiseInRect(const CRect& rect)
{
    FitPictureInRect(*this, m_resource ? m_resource->GetBBox() : CRect(), rect);
}

bool MetaFileObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool exact)
{
    return PictureObject::HitTest(x, y, tolerance, exact && GetMetafile());
}

int MetaFileObject::Render(CRenderContext& rc)
{
    return RenderContentThenHints(*this, rc);
}

void MetaFileObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    const CMetafile* metafile = GetMetafile();
    const int pictureMode = rc.SetPictureMode(0);
    if (!metafile || !rc.DrawMetafile(*metafile, rect.left, rect.top, rect.right, rect.bottom))
        PictureObject::DrawContent(rc, rect);
    rc.SetPictureMode(pictureMode);
}

void MetaFileObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    if (ar.IsLoading() && schema < 2) {
        std::unique_ptr<CColourMapper> mapper;
        SerializeOptionalOwned(ar, mapper);
        SetColourMapper(mapper.get());
    }
    SerializeResourceRef(ar, m_resource);
    if (ar.IsLoading() && schema < 3)
        DropLegacyWhiteFill(*this);
}

bool MetaFileObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"Resource", m_resource.get());
    return true;
}

bool MetaFileObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"Resource", m_resource);
    return true;
}

std::wstring MetaFileObject::GetKindDisplayName() const
{
    return ResText(5231, L"Metafile");
}

std::wstring MetaFileObject::GetTypeName() const
{
    if (!m_resource)
        return ResText(2213, L"Picture");
    // A metafile that cannot be read is named as a linked classic one.
    const CMetafile* metafile = GetMetafile();
    const bool embedded = metafile && m_resource->IsEmbedded();
    if (metafile && metafile->IsEnhanced())
        return ResourceTypeName(2589, 2590, embedded, m_resource->GetFileName(), GetKindDisplayName());
    return ResourceTypeName(3983, 3986, embedded, m_resource->GetFileName(), GetKindDisplayName());
}
