#include "objects/pictures/PictureFieldObject.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/IMergeFieldSource.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/DocResource.h"
#include "visitors/VisitorObject.h"

#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(PictureFieldObject, PictureObject, VERSIONABLE_SCHEMA | 10)

PictureFieldObject::PictureFieldObject() : m_inner(std::make_unique<PictureObject>(static_cast<const PictureObject&>(*this)))
{
}

PictureFieldObject::PictureFieldObject(const PictureFieldObject& other) : PictureObject(other)
{
    if (other.m_inner)
        m_inner.reset(static_cast<PictureObject*>(other.m_inner->Clone(false).release()));
    else
        m_inner = std::make_unique<PictureObject>(static_cast<const PictureObject&>(*this));
}

PictureFieldObject::~PictureFieldObject() = default;

bool PictureFieldObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!PictureObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const PictureFieldObject&>(other);
    return m_inner == o.m_inner || (m_inner && o.m_inner && m_inner->IsSameAs(*o.m_inner, flags));
}

int PictureFieldObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitPictureFieldObject(this) : WALK_STOP;
}

void PictureFieldObject::AdoptInner()
{
    const CSize size = m_inner->GetObjectSize();
    if (size.cx == 0 || size.cy == 0)
        m_inner->SetSize(GetObjectSize());
}

void PictureFieldObject::SetInnerPicture(std::unique_ptr<PictureObject> picture)
{
    if (!picture)
        return;
    m_inner = std::move(picture);
    AdoptInner();
    Invalidate();
}

bool PictureFieldObject::ApplyMergeRecord(const IMergeFieldSource* source)
{
    if (!IsMergeField() || !source || !source->HasCurrentRecord())
        return false;
    // The inner picture is in no tree: the document is this object's.
    KendrelDoc* document = GetDocument();
    const Kernel::CPtr<DocResource> resource =
        m_inner->GetMergeResource(source, document ? document->GetResourceTable() : nullptr);
    if (!resource)
        return false;
    std::unique_ptr<DrawObject> made(m_inner->ReplaceWithResource(resource.get()));
    auto* picture = dynamic_cast<PictureObject*>(made.get());
    if (!picture)
        return false;
    made.release();
    picture->SetObjectID(m_inner->GetObjectID());
    SetInnerPicture(std::unique_ptr<PictureObject>(picture));
    return true;
}

CRect PictureFieldObject::FitContent(const CRect& frame, CSize natural) const
{
    const int32_t fw = frame.Width(), fh = frame.Height();
    CSize size = natural;
    if (GetScaleToFitMin() || GetScaleToFitMax()) {
        const double a = fh != 0 ? std::fabs(double(fw) / fh) : 0;
        const double c = natural.cy != 0 ? std::fabs(double(natural.cx) / natural.cy) : 0;
        const bool byHeight = GetScaleToFitMax() ? a < c : a >= c;
        if (byHeight && natural.cy != 0)
            size = CSize(static_cast<int32_t>(double(fh) / natural.cy * natural.cx), fh);
        else if (natural.cx != 0)
            size = CSize(fw, static_cast<int32_t>(double(fw) / natural.cx * natural.cy));
    } else if (GetStretchToFit()) {
        size = CSize(fw, fh);
    }
    // Nine positions: left, centre, right along each row, top to bottom.
    int32_t dx = 0, dy = 0;
    const int32_t alignment = GetFrameAlignment();
    if (alignment >= 0 && alignment <= 8) {
        const int col = alignment % 3, row = alignment / 3;
        dx = col == 0 ? 0 : (col == 1 ? (fw - size.cx) / 2 : fw - size.cx);
        dy = row == 0 ? 0 : (row == 1 ? (fh - size.cy) / 2 : fh - size.cy);
    }
    return CRect(frame.left + dx, frame.top + dy, frame.left + dx + size.cx, frame.top + dy + size.cy);
}

void PictureFieldObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    if (!m_inner || !m_inner->GetResource()) {
        PictureObject::DrawContent(rc, rect);
        return;
    }
    const CSize natural = m_inner->GetNaturalSize();
    if (natural.cx <= 0 || natural.cy <= 0)
        return;
    const CRect frame = rect.Normalized();
    const CRect content = FitContent(frame, natural);
    rc.PushClipRect(frame.left, frame.top, frame.right, frame.bottom);
    m_inner->DrawContent(rc, content);
    rc.PopClipArea();
}

void PictureFieldObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    PictureObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_inner.get());
    } else if (schema >= 3) {
        std::unique_ptr<PictureObject> read(
            static_cast<PictureObject*>(ar.ReadNewObject(RUNTIME_CLASS(PictureObject))));
        if (!read)
            ar.ThrowArchive(CArchiveException::badClass);
        m_inner = std::move(read);
    } else {
        // The inner picture's own record without a class tag: it keeps its kind.
        if (schema >= 2)
            ar.MapObject(m_inner.get());
        m_inner->Serialize(ar);
    }
    if (ar.IsLoading())
        AdoptInner();
}

bool PictureFieldObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WritePropertyObject(bag, L"PictureObject", m_inner.get());
    return true;
}

bool PictureFieldObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    if (bag->GetChild(L"PictureObject")) {
        PictureObject* read = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"PictureObject", read, nullptr, error))
            m_inner.reset(read);
    }
    AdoptInner();
    return true;
}
