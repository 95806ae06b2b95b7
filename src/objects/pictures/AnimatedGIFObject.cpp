#include "objects/pictures/AnimatedGIFObject.h"

#include "objects/PictureBox.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(AnimatedGIFObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int32_t kSizeWithoutPreview = 100;
}

AnimatedGIFObject::AnimatedGIFObject()
{
    SetBrushFill(CFillNone());
}

AnimatedGIFObject::AnimatedGIFObject(AnimatedGIFResource* resource) : AnimatedGIFObject()
{
    SetResource(resource);
}

AnimatedGIFObject::AnimatedGIFObject(const AnimatedGIFObject& other)
    : DrawObject(other), m_resource(other.m_resource), m_outputFile(other.m_outputFile)
{
}

void AnimatedGIFObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<DrawObject>(*this, source, &AnimatedGIFObject::CopyAnimatedGIFFrom);
}

void AnimatedGIFObject::CopyAnimatedGIFFrom(const AnimatedGIFObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_resource = other.m_resource;
    m_outputFile.Assign(other.m_outputFile);
    WarpCache::Drop();
}

bool AnimatedGIFObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const AnimatedGIFObject&>(other); // same class, checked above
    return SameResource(m_resource, o.m_resource) && m_outputFile.IsSameLocation(o.m_outputFile);
}

int AnimatedGIFObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitAnimatedGIFObject(this) : WALK_STOP;
}

void AnimatedGIFObject::SetResource(AnimatedGIFResource* resource)
{
    m_resource = resource;
    WarpCache::Drop();
    const CSize pixels = m_resource ? m_resource->GetPixelSize() : CSize(0, 0);
    if (pixels.cx > 0 && pixels.cy > 0)
        SetSize(pixels);
    else
        SetSize(CSize(kSizeWithoutPreview, kSizeWithoutPreview));
    InvalidateBounds();
}

bool AnimatedGIFObject::AcceptResource(DocResource* resource)
{
    auto* gif = dynamic_cast<AnimatedGIFResource*>(resource);
    if (!gif)
        return false;
    SetResource(gif);
    return true;
}

CSize AnimatedGIFObject::GetNaturalSize() const
{
    const CSize size = m_resource ? m_resource->GetNaturalSize() : CSize(0, 0);
    return size.cx > 0 && size.cy > 0 ? size : DrawObject::GetNaturalSize();
}

bool AnimatedGIFObject::GetPixelSize(CSize& size) const
{
    if (!m_resource)
        return false;
    size = m_resource->GetPixelSize();
    return true;
}

void AnimatedGIFObject::InitialiseInRect(const CRect& rect)
{
    SetScale(O2DLtScale());
    SetTransform(O2DLtGeneral());
    if (!rect.IsRectEmpty())
        Transform(O2DLtGeneral(CRect(0, 0, kBoxSide, kBoxSide), rect));
    InvalidateBounds();
}

CRect AnimatedGIFObject::GetScaledBox() const
{
    CRect box(0, 0, kBoxSide, kBoxSide);
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    return box;
}

void AnimatedGIFObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CRect box = GetScaledBox();
    SetPathBBox(box);
    // The layer effects widen the visible box once the boxes are valid:
    // their bounds ask for the base box, which would land back here.
    SetBoxes(box, box, box);
}

void AnimatedGIFObject::ApplyScale(const O2DLtScale& scale)
{
    AddScale(scale);
    UpdateWrapOutline();
}

void AnimatedGIFObject::DrawShape(CRenderContext& rc)
{
    const CRect box = GetScaledBox();
    const Kernel::CPtr<CLtBitmap> frame = m_resource ? m_resource->GetPreviewBitmap() : nullptr;
    const int mode = rc.GetDrawMode();
    if (frame && rc.GetTopMesh() && DrawWarped(rc, frame, box, nullptr))
        return;
    if (frame)
        rc.DrawBitmap(*frame, box.left, box.top, box.right, box.bottom);
    else if (mode != 3 && mode != 7)
        PictureBox::Draw(rc, box);
}

int AnimatedGIFObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void AnimatedGIFObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring() || schema >= 4) {
        SerializeResourceRef(ar, m_resource);
        m_outputFile.Serialize(ar);
    } else {
        if (schema <= 2) {
            // Old records hold the resource itself, without a manager.
            Kernel::CPtr<AnimatedGIFResource> legacy(new AnimatedGIFResource);
            legacy->Serialize(ar);
            m_resource = legacy;
        } else {
            SerializeResourceRef(ar, m_resource);
        }
        // The file is published under the resource's own name again.
        m_outputFile.Clear();
    }
    if (ar.IsLoading()) {
        WarpCache::Drop();
        UpdateWrapOutline();
    }
}

bool AnimatedGIFObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    IClassProperty* pair = bag->AddProperty(L"AnimatedGIFResource");
    WriteResourceProperty(pair, L"Resource", m_resource.get());
    PutChildProperties(pair, L"OutputFile", m_outputFile);
    return true;
}

bool AnimatedGIFObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    if (IClassProperty* pair = bag->GetChild(L"AnimatedGIFResource")) {
        ReadResourceProperty(pair, L"Resource", m_resource);
        GetChildProperties(pair, L"OutputFile", m_outputFile);
    } else if (bag->GetLoadDefaults()) {
        m_resource.reset();
        m_outputFile.Clear();
    }
    WarpCache::Drop();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}

std::wstring AnimatedGIFObject::GetKindDisplayName() const
{
    return ResText(4038, L"Animated GIF");
}

std::wstring AnimatedGIFObject::GetTypeName() const
{
    if (!m_resource)
        return GetKindDisplayName();
    return ResourceTypeName(2169, 2170, m_resource->IsEmbedded(), m_resource->GetFileName(), GetKindDisplayName());
}
