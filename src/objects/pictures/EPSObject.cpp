#include "objects/pictures/EPSObject.h"

#include "objects/pictures/PictureFit.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureRender.h"
#include "objects/pictures/PictureResourceIO.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CMetaDirectOutput.h"
#include "platform/graphics/CMetafile.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(EPSObject, PictureObject, VERSIONABLE_SCHEMA | 10)

EPSObject::EPSObject()
{
    SetBrushFill(CFillNone());
}

EPSObject::EPSObject(EPSResource* resource) : EPSObject()
{
    SetEPSResource(resource);
}

EPSObject::EPSObject(const EPSObject& other) : PictureObject(other), m_resource(other.m_resource) {}

bool EPSObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return PictureObject::IsSameAs(other, flags) &&
           SameResource(m_resource, static_cast<const EPSObject&>(other).m_resource);
}

int EPSObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitEPSObject(this) : WALK_STOP;
}

bool EPSObject::SetEPSResource(EPSResource* resource)
{
    m_resource = resource;
    if (!m_resource)
        return false;
    const CSize size = m_resource->GetNaturalSize();
    if (size.cx > 0 && size.cy > 0)
        SetSize(size);
    InvalidateBounds();
    return m_resource->CreatePreview();
}

bool EPSObject::AcceptResource(DocResource* resource)
{
    auto* eps = dynamic_cast<EPSResource*>(resource);
    if (!eps)
        return false;
    SetEPSResource(eps);
    return true;
}

CSize EPSObject::GetNaturalSize() const
{
    const CSize size = m_resource ? m_resource->GetNaturalSize() : CSize(0, 0);
    return size.cx > 0 && size.cy > 0 ? size : PictureObject::GetNaturalSize();
}

bool EPSObject::GetPixelSize(CSize& size) const
{
    const auto box = m_resource ? m_resource->GetEPSBbox() : std::nullopt;
    if (!box)
        return false;
    size = CSize(box->Width(), box->Height());
    return true;
}

void EPSObject::InitialiseInRect(const CRect& rect)
{
    const CSize size = GetObjectSize();
    FitPictureInRect(*this, CRect(0, 0, size.cx, size.cy), rect);
}

int EPSObject::Render(CRenderContext& rc)
{
    return RenderContentThenHints(*this, rc);
}

bool EPSObject::PassPostScriptThrough(CRenderContext& rc, const CRect& rect)
{
    const EPSSection section = m_resource->GetPostScriptSection();
    const std::optional<EPSBox> box = m_resource->GetEPSBbox();
    if (section.IsEmpty() || !box || !rc.GetRCFlag(kRCDirectOutput))
        return false;
    const O2DDblRect target(rect);
    // The PostScript order: lower-left x and y, then upper-right x and y.
    const O2DDblRect boundingBox(box->left, box->bottom, box->right, box->top);
    if (m_resource->IsEmbedded())
        return CMetaDirectOutput::SendData(rc, section.Of(m_resource->GetResourceData()), target, boundingBox);
    return CMetaDirectOutput::SendFile(rc, m_resource->GetFileName(), section.offset, section.length, target,
                                       boundingBox);
}

void EPSObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    if (m_resource) {
        if (PassPostScriptThrough(rc, rect))
            return;
        if (const CMetafile* metafile = m_resource->GetPreviewMetafile())
            if (rc.DrawMetafile(*metafile, rect.left, rect.top, rect.right, rect.bottom))
                return;
        if (const auto bitmap = m_resource->GetPreviewBitmap()) {
            rc.DrawBitmap(*bitmap, rect.left, rect.top, rect.right, rect.bottom);
            return;
        }
    }
    PictureObject::DrawContent(rc, rect);
}

void EPSObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    SerializeResourceRef(ar, m_resource);
}

bool EPSObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"Resource", m_resource.get());
    return true;
}

bool EPSObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"Resource", m_resource);
    return true;
}

std::wstring EPSObject::GetKindDisplayName() const
{
    return ResText(5210, L"Encapsulated PostScript");
}

std::wstring EPSObject::GetTypeName() const
{
    return ResText(2186, L"EPS Object");
}
