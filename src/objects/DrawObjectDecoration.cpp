// What an object does with the border art it carries: fitting it to the
// object's box, drawing it in its place, and turning a legacy border into it.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "objects/IDecoration.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <memory>

using namespace OrvelGDI;

namespace {

// The border is drawn round a square three widths wide into a picture of
// this many pixels a side, so each of the nine tiles is a third of it.
constexpr int kBorderPictureSide = 1026;

// The border's pieces round the square (0, 0, 3w, 3w) on every side, in a
// picture cut in thirds; null when the border cannot be drawn.
Kernel::CPtr<VADBitmapResource> DrawBorderArt(Border& border)
{
    const int32_t width = border.GetWidth();
    if (width <= 0 || !border.HasPictures())
        return nullptr;
    Kernel::CPtr<CLtBitmap> picture(new CLtBitmap);
    if (!picture->Create(kBorderPictureSide, kBorderPictureSide, 32))
        return nullptr;
    // Every side is drawn into the art, one side piece on each: overlapped
    // spacing leaves no room for a piece between corners a width apart.
    const uint32_t style = border.GetStyle();
    border.SetStyle((style & ~Border::kNoEdgeMask) | Border::kSideEvenSpacing);
    try {
        CAlphaBitmapRC rc(*picture);
        rc.SetViewTransform(O2DLtScale(kBorderPictureSide / (3.0 * width)));
        border.Draw(rc, CRect(0, 0, 3 * width, 3 * width));
        rc.Flush();
    } catch (const std::exception&) {
        border.SetStyle(style);
        return nullptr;
    }
    border.SetStyle(style);
    Kernel::CPtr<VADBitmapResource> art(new VADBitmapResource);
    constexpr int third = kBorderPictureSide / 3;
    if (!art->CreateFromBitmap(*picture, third, third, third, third))
        return nullptr;
    return art;
}

// The decoration's flags that draw as the border did: its sides, its
// placement against the box, its scaling and whether it lies behind the fill.
uint32_t FlagsOfBorder(const Border& border)
{
    const uint32_t style = border.GetStyle();
    uint32_t flags = 0;
    if (!(style & Border::kNoLeft))
        flags |= IDecoration::kLeft;
    if (!(style & Border::kNoRight))
        flags |= IDecoration::kRight;
    if (!(style & Border::kNoTop))
        flags |= IDecoration::kTop;
    if (!(style & Border::kNoBottom))
        flags |= IDecoration::kBottom;
    const int32_t alignment = border.GetAlignment();
    if (alignment == Border::kHalfOutside || alignment == Border::kInside)
        flags |= static_cast<uint32_t>(alignment) << IDecoration::kPositionShift;
    if (border.IsScalable())
        flags |= IDecoration::kWeightFollowsTransform;
    if (border.IsDrawnBeforeFill())
        flags |= IDecoration::kBehind;
    return flags;
}

} // namespace

IDecoration* DrawObject::GetDecorationInterface() const
{
    return dynamic_cast<IDecoration*>(m_decoration.get());
}

void DrawObject::UniteDecorationBox(CRect& outerBox)
{
    if (!m_decoration)
        return;
    const CRect box = m_decoration->GetLocalTransform().Applied(m_decoration->GetBBox()).Normalized();
    if (outerBox.IsRectNull())
        outerBox = box;
    else if (!box.IsRectNull())
        outerBox |= box;
}

void DrawObject::FitDecorationTo(CRect& outerBox)
{
    if (IDecoration* decoration = GetDecorationInterface())
        decoration->InitialiseInRect(outerBox);
    UniteDecorationBox(outerBox);
}

void DrawObject::DrawBorder(CRenderContext& rc, bool behind, const CRect& box)
{
    if (!m_border || m_border->IsDrawnBeforeFill() != behind)
        return;
    CRect r = box;
    m_border->InflateRect(r, true);
    m_border->Draw(rc, r);
}

void DrawObject::RenderDecoration(CRenderContext& rc, bool behind)
{
    if (!m_decoration || !(behind ? m_decoration->IsBackDecoration() : m_decoration->IsFrontDecoration()))
        return;
    rc.PushWorldTransform(m_decoration->GetLocalTransform());
    m_decoration->Render(rc);
    rc.PopWorldTransform();
}

bool DrawObject::ConvertBorderToDecoration()
{
    if (!m_border)
        return false;
    const CRuntimeClass* cls = CRuntimeClass::FromName(IDecoration::kClassName);
    if (!cls)
        return false;
    Kernel::CPtr<VADBitmapResource> art = DrawBorderArt(*m_border);
    if (!art)
        return false;
    std::unique_ptr<CObject> created(cls->CreateObject());
    auto* object = dynamic_cast<DrawObject*>(created.get());
    auto* decoration = dynamic_cast<IDecoration*>(created.get());
    if (!object || !decoration || !object->AcceptResource(art.get()))
        return false;
    decoration->SetWeight(static_cast<uint32_t>(m_border->GetWidth()));
    decoration->SetBorderFlags(FlagsOfBorder(*m_border));
    decoration->InitialiseInRect(GetPathBBox(true));
    SetDecoration(object);
    SetBorder(nullptr);
    return true;
}
