#include "objects/pictures/PdfObject.h"

#include "objects/pictures/PictureFit.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureRender.h"
#include "objects/pictures/PictureResourceIO.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(PdfObject, PictureObject, VERSIONABLE_SCHEMA | 10)

PdfObject::PdfObject()
{
    SetBrushFill(CFillNone());
}

PdfObject::PdfObject(PdfResource* resource) : PdfObject()
{
    SetPdfResource(resource);
}

PdfObject::PdfObject(const PdfObject& other) : PictureObject(other), m_resource(other.m_resource) {}

void PdfObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<PictureObject>(*this, source, &PdfObject::CopyPdfFrom);
}

void PdfObject::CopyPdfFrom(const PdfObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_resource = other.m_resource;
}

bool PdfObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return PictureObject::IsSameAs(other, flags) &&
           SameResource(m_resource, static_cast<const PdfObject&>(other).m_resource);
}

int PdfObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitPdfObject(this) : WALK_STOP;
}

bool PdfObject::SetPdfResource(PdfResource* resource)
{
    m_resource = resource;
    if (!m_resource)
        return false;
    const CSize size = m_resource->GetPageSize();
    if (size.cx > 0 && size.cy > 0)
        SetSize(size);
    InvalidateBounds();
    return true;
}

bool PdfObject::AcceptResource(DocResource* resource)
{
    auto* pdf = dynamic_cast<PdfResource*>(resource);
    if (!pdf)
        return false;
    SetPdfResource(pdf);
    return true;
}

void PdfObject::InitialiseInRect(const CRect& rect)
{
    const CSize size = m_resource ? m_resource->GetPageSize() : GetObjectSize();
    FitPictureInRect(*this, CRect(0, 0, size.cx, size.cy), rect);
}

int PdfObject::Render(CRenderContext& rc)
{
    return RenderContentThenHints(*this, rc);
}

void PdfObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    if (m_resource && m_resource->GetPageSize().cx > 0) {
        // The pixels the rectangle covers on the device; a vector device
        // gets the page at 300 pixels an inch.
        const O2DLtGeneral toDevice = rc.GetRasterTransform();
        double w = std::hypot(toDevice.GetM11(), toDevice.GetM21()) * rect.Width();
        double h = std::hypot(toDevice.GetM12(), toDevice.GetM22()) * rect.Height();
        if (!rc.HasRasterDpi()) {
            w = std::fabs(rect.Width()) * 300 / 72000.0;
            h = std::fabs(rect.Height()) * 300 / 72000.0;
        }
        const int pw = static_cast<int>(std::ceil(std::fabs(w))), ph = static_cast<int>(std::ceil(std::fabs(h)));
        if (pw > 0 && ph > 0)
            if (const auto page = m_resource->RenderPage(pw, ph)) {
                rc.DrawBitmap(*page, rect.left, rect.top, rect.right, rect.bottom);
                return;
            }
    }
    PictureObject::DrawContent(rc, rect);
}

void PdfObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    PictureObject::Serialize(ar);
    SerializeResourceRef(ar, m_resource);
}

bool PdfObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"Resource", m_resource.get());
    return true;
}

bool PdfObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"Resource", m_resource);
    UpdateFixedPorts();
    return true;
}

std::wstring PdfObject::GetKindDisplayName() const
{
    return ResText(5233, L"PDF Object");
}

std::wstring PdfObject::GetTypeName() const
{
    if (!m_resource)
        return ResText(2213, L"Picture");
    return ResourceTypeName(4793, 4813, m_resource->IsEmbedded(), m_resource->GetFileName(), GetKindDisplayName());
}
