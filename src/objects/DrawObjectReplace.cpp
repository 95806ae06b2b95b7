// Handing an object's placement to the object of another class that replaces
// it (a picture given a resource of another kind).
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "objects/PictureKinds.h"
#include "objects/PictureObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/raster/effects/CLayerEffects.h"

using namespace OrvelGDI;

DrawObject* DrawObject::TransferPlacementTo(DrawObject* target)
{
    if (!target)
        return nullptr;
    // The line and border would be scaled with the geometry below: take them
    // off both and give them back at the end.
    std::unique_ptr<CLineStyle> line;
    if (!GetEffectiveLineStyle().IsNone()) {
        line = m_lineStyle->Clone();
        SetLineStyle(CLineStyleNone());
        target->SetLineStyle(CLineStyleNone());
    }
    std::unique_ptr<Border> border;
    if (m_border) {
        border = m_border->Clone();
        SetBorder(nullptr);
        target->SetBorder(nullptr);
    }
    target->m_polyFillMode = m_polyFillMode;
    target->SetDecoration(nullptr);
    std::unique_ptr<DrawObject> decoration = DetachDecoration();

    const O2DPolyCurve clip = m_clipArea;
    const bool clipMarked = m_clipAreaMarked;
    if (!target->IsFrameObject()) {
        SetClipArea(O2DPolyCurve(), true);
        target->SetClipArea(O2DPolyCurve(), true);
        Invalidate();
        target->Invalidate();
    }

    // The target's base box onto this object's box, then this object's transform.
    target->SetScale(m_scale);
    const CRect from = target->GetBaseBBox(true);
    const CRect to = GetBBox(true);
    O2DLtGeneral mapping;
    if (!from.IsRectEmpty() && !to.IsRectEmpty())
        mapping.Set(from, to);
    target->SetTransform(O2DLtGeneral());
    target->Transform(mapping);
    target->Transform(GetLocalTransform());

    // A frame fits its content by one of its fit flags, and needs a place for
    // it: fill the frame, from its centre, when nothing says otherwise.
    if (target->IsFrameObject()) {
        if (!target->m_noScale && !target->m_stretchToFit && !target->m_scaleToFitMin && !target->m_scaleToFitMax)
            target->SetScaleToFitMax(true);
        if (target->m_frameAlignment == -1)
            target->m_frameAlignment = 4;
    }

    const O2DLtRotate rotation = GetLocalTransform().GetRotation();
    if (!target->CanFlip() && !rotation.IsIdentity()) {
        const CPoint c = target->GetSpreadBounds().CenterPoint();
        O2DLtGeneral back(O2DLtTranslate(-c.x, -c.y));
        back.Combine(rotation.GetInverse());
        back.Combine(O2DLtTranslate(c.x, c.y));
        target->Transform(back);
    }
    // Attributes and effects keep their size through the mapping.
    if (mapping.IsInvertible() && !mapping.IsIdentity()) {
        const O2DLtGeneral inverse = mapping.GetInverse();
        target->TransformAttributes(inverse);
        target->ScaleEffects(inverse.GetScale().GetMeanScale());
    }

    if (!target->IsFrameObject()) {
        SetClipArea(clip, clipMarked);
        if (target->TakesClipArea())
            target->SetClipArea(clip, clipMarked);
    }
    if (line) {
        SetLineStyle(*line);
        target->SetLineStyle(*line);
    }
    if (border) {
        SetBorder(border.get());
        target->SetBorder(border.get());
    }
    target->Invalidate();
    if (decoration) {
        target->ReattachDecoration(decoration->Clone(false));
        ReattachDecoration(std::move(decoration));
    }
    if (HasEnabledEffects() && !target->HasEnabledEffects())
        *target->GetLayerEffects(true) = *GetLayerEffects(false);
    const auto* picture = DynamicDowncast<PictureObject>(static_cast<const CObject*>(this));
    auto* targetPicture = DynamicDowncast<PictureObject>(static_cast<CObject*>(target));
    if (picture && targetPicture)
        picture->GiveAdjustmentsTo(*targetPicture);

    const WrapOutline& wrap = m_wrapOutline;
    target->SetWrapSettings(wrap.GetBorders(), wrap.GetStyle(), wrap.GetSide());
    target->SetCropToWrap(m_cropToWrap);
    if (picture && targetPicture)
        targetPicture->SetTransparencyAttributes(picture->GetTransparencyAttributes());
    target->m_objectID = m_objectID;
    target->m_anchorName = m_anchorName;
    target->m_anchorInfo = m_anchorInfo ? std::make_unique<AnchorInfo>(*m_anchorInfo) : nullptr;
    return target;
}

bool DrawObject::CanCombineWith(const DocResource* resource) const
{
    if (!resource)
        return false;
    for (const PictureKind& kind : PictureKinds::GetAll())
        if (IsKindOf(kind.objectClass) && resource->IsKindOf(kind.resourceClass))
            return true;
    return false;
}

std::unique_ptr<DrawObject> DrawObject::CreateReplacementForResource(DocResource* resource) const
{
    if (!resource) {
        std::unique_ptr<DrawObject> empty = PictureKinds::CreateEmptyPicture();
        if (empty)
            empty->CopyFrom(*this);
        return empty;
    }
    const PictureKind* kind = PictureKinds::Find(*resource);
    if (!kind)
        return nullptr;
    std::unique_ptr<DrawObject> picture = kind->create();
    if (!picture)
        return nullptr;
    picture->CopyFrom(*this);
    if (kind->setResource)
        kind->setResource(*picture, *resource);
    return picture;
}

DrawObject* DrawObject::ReplaceWithResource(DocResource* resource)
{
    if (resource && IsFrameObject()) {
        const PictureKind* kind = PictureKinds::Find(*resource);
        if (kind && !kind->allowedInFrames)
            return nullptr;
    }
    std::unique_ptr<DrawObject> replacement = CreateReplacementForResource(resource);
    if (!replacement)
        return nullptr;
    TransferPlacementTo(replacement.get());
    return replacement.release();
}
