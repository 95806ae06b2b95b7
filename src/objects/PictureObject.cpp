#include "objects/PictureObject.h"

#include "attributes/Border.h"
#include "attributes/OwnedObjectIO.h"
#include "objects/MergeFieldPicture.h"
#include "objects/PictureBox.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/pictures/DocResource.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(PictureObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {

template <class T>
std::unique_ptr<T> CloneOf(const T* object)
{
    return object ? object->Clone() : nullptr;
}

template <class T>
bool SameOptional(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    return (!a && !b) || (a && b && *a == *b);
}


} // namespace

PictureObject::PictureObject() = default;

PictureObject::PictureObject(const PictureObject& other)
    : DrawObject(other), m_transparency(CloneOf(other.m_transparency.get())),
      m_colourMapper(CloneOf(other.m_colourMapper.get())), m_legacyFit(other.m_legacyFit)
{
}

PictureObject::~PictureObject() = default;

void PictureObject::CopyFrom(const DrawObject& source)
{
    if (&source == this)
        return;
    DrawObject::CopyFrom(source);
    if (const auto* picture = DynamicDowncast<PictureObject>(static_cast<const CObject*>(&source))) {
        m_transparency = CloneOf(picture->m_transparency.get());
        m_colourMapper = CloneOf(picture->m_colourMapper.get());
        m_legacyFit = picture->m_legacyFit;
    }
}

bool PictureObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const PictureObject&>(other); // same class, checked above
    return SameOptional(m_transparency, o.m_transparency) && SameOptional(m_colourMapper, o.m_colourMapper);
}

int PictureObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitPictureObject(this) : WALK_STOP;
}

void PictureObject::ApplyScale(const O2DLtScale& s)
{
    DrawObject::ApplyScale(s);
    AddScale(s);
}

bool PictureObject::IsFrameObject() const
{
    const std::wstring& label = GetLabel();
    return GetClipArea().HasPoints() || label == L"photo" || label == L"image" || DrawObject::IsFrameObject();
}

Kernel::CPtr<DocResource> PictureObject::GetMergeResource(const IMergeFieldSource* provider,
                                                          OrvelGDI::CGDIResourceManager* resources) const
{
    return CreateResourceFromMergeField(provider, GetMergeField(), resources);
}

void PictureObject::SetTransparencyAttributes(const CTransparencyAttributes* attributes)
{
    m_transparency = CloneOf(attributes);
    Invalidate(kInvalidateDelay);
}

void PictureObject::SetColourMapper(const CColourMapper* mapper)
{
    m_colourMapper = CloneOf(mapper);
}

void PictureObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (schema >= 1)
        SerializeOptionalOwned(ar, m_transparency);
    else if (ar.IsLoading())
        m_transparency.reset();
    if (schema >= 2)
        SerializeOptionalOwned(ar, m_colourMapper);
    else if (ar.IsLoading())
        m_colourMapper.reset();
}

bool PictureObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    if (m_transparency)
        WritePropertyObject(bag, L"TransparencyAttributes", m_transparency.get());
    if (m_colourMapper)
        WritePropertyObject(bag, L"ColourMapper", m_colourMapper.get());
    return true;
}

bool PictureObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    ReadOptionalOwnedKeep(bag, L"TransparencyAttributes", m_transparency);
    ReadOptionalOwnedKeep(bag, L"ColourMapper", m_colourMapper);
    return true;
}

void PictureObject::RecalcBounds()
{
    CRect path;
    const O2DPolyCurve& clip = GetClipArea();
    if (clip.HasPoints()) {
        path = clip.GetBBox();
        path.InflateRect(GetClipFeather(), GetClipFeather());
    } else {
        const CSize size = GetObjectSize();
        path = CRect(0, 0, size.cx, size.cy);
        GetScale().ApplyTo(path);
    }
    path.NormalizeRect();
    SetPathBBox(path);
    CRect box = path;
    InflateByLine(box, true);
    if (const Border* border = GetBorder())
        border->InflateRect(box, true);
    UniteDecorationBox(box);
    // The layer effects widen the visible box once the boxes are valid:
    // their bounds ask for the base box, which would land back here.
    SetBoxes(box, box, box);
}

int PictureObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered) {
        DrawFrameHints(rc);
        DrawShape(rc);
    }
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void PictureObject::DrawShape(CRenderContext& rc)
{
    const CSize size = GetObjectSize();
    CRect r(0, 0, size.cx, size.cy);
    GetScale().ApplyTo(r);
    RenderDecoration(rc, true);
    DrawBorder(rc, true, r);
    const CFill* brush = GetBrushFill();
    const CLineStyle& line = GetEffectiveLineStyle();
    const CGDIPen pen(GetEffectivePenFill(), GetPenTransparency(), line);
    if (brush && !brush->IsNone()) {
        rc.PushPen(CGDIPen(GetEffectivePenFill(), nullptr, line));
        rc.PushBrush(CGDIBrush(*brush, GetBrushTransparency()));
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        rc.PopBrush();
        rc.PopPen();
    }
    DrawContent(rc, r);
    if (!line.IsNone() && !GetEffectivePenFill().IsNone()) {
        rc.PushPen(pen);
        rc.PushBrush(CGDIBrush(CFill::GetNull()));
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        rc.PopBrush();
        rc.PopPen();
    }
    DrawBorder(rc, false, r);
    RenderDecoration(rc, false);
}

void PictureObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    const int mode = rc.GetDrawMode();
    if (mode == 1 || mode == 4 || mode == 6)
        return;
    DrawPlaceholder(rc, rect);
}

void PictureObject::DrawPlaceholder(CRenderContext& rc, const CRect& rect)
{
    PictureBox::Draw(rc, rect);
}
