#include "commands/objects/CropCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/PictureFrameLayout.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/PictureObject.h"
#include "objects/WrapOutline.h"
#include "platform/geometry/O2DLtTranslate.h"

CropCmd::CropCmd(int kind, const O2DPolyCurve& curve, int feather)
    : PolyCurveCmd(kind < kPan ? kind : 0, curve), m_cropKind(kind), m_feather(feather), m_held(curve)
{
}

CropCmd::CropCmd(int kind, int feather) : PolyCurveCmd(0), m_cropKind(kind), m_feather(feather) {}

CropCmd::CropCmd(int kind, const O2DPolyCurve& curve, const O2DLtGeneral& transform, int feather)
    : PolyCurveCmd(0, curve), m_cropKind(kind), m_transform(transform), m_feather(feather), m_held(curve)
{
}

std::wstring CropCmd::GetDescription(int) const
{
    switch (m_cropKind) {
    case kPan: return L"Pan Cropped Object";
    case kScale: return L"Scale Cropped Object";
    case kRotate: return L"Object Rotate";
    default: return L"Square Crop";
    }
}

DrawObject* CropCmd::Object() const
{
    return GetSelection() ? GetSelection()->GetSingleObject() : nullptr;
}

std::unique_ptr<O2DPolyCurve> CropCmd::GetObjectCurve(const Selection& selection) const
{
    DrawObject* object = selection.GetSingleObject();
    return object ? std::make_unique<O2DPolyCurve>(object->GetClipArea()) : nullptr;
}

void CropCmd::SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve)
{
    DrawObject* object = selection.GetSingleObject();
    if (!object || !curve)
        return;
    object->SetClipArea(*curve, true);
    object->Invalidate(DrawObject::kInvalidateDelay);
}

void CropCmd::SetFeather(const Selection& selection, int width)
{
    if (DrawObject* object = selection.GetSingleObject()) {
        object->SetClipFeather(width);
        object->Invalidate(DrawObject::kInvalidateDelay);
    }
}

void CropCmd::RefreshFitFlags(DrawObject& object)
{
    auto* picture = dynamic_cast<PictureObject*>(&object);
    if (!picture)
        return;
    const CRect frame = PictureFrameLayout::FrameBox(*picture);
    const bool stretched = PictureFrameLayout::IsStretched(*picture, frame);
    const bool minimum = PictureFrameLayout::IsFitted(*picture, frame, false);
    const bool maximum = PictureFrameLayout::IsFitted(*picture, frame, true);
    PictureFrameLayout::ClearFitFlags(*picture);
    // The one mode the image still matches is set again.
    if (stretched)
        picture->SetStretchToFit(true);
    else if (minimum)
        picture->SetScaleToFitMin(true);
    else if (maximum)
        picture->SetScaleToFitMax(true);
    picture->SetFrameAlignment(-1);
    picture->Invalidate(DrawObject::kInvalidateDelay);
}

void CropCmd::UpdateWrapAfterCrop(DrawObject& object) const
{
    if (object.IsCropToWrap() && object.GetClipArea().HasPoints()) {
        WrapOutline outline = object.GetWrapOutline();
        outline.GetOutline() = object.GetClipArea();
        object.SetWrapOutline(outline);
        object.SetCustomWrapOutline(true);
    } else if (!object.IsCustomWrapOutline()) {
        object.UpdateWrapOutline();
    }
}

void CropCmd::WriteClip(DrawObject& object, const O2DLtGeneral& transform) const
{
    O2DPolyCurve clip = m_held;
    clip.Transform(transform);
    object.SetClipArea(clip, true);
    if (object.IsCustomWrapOutline()) {
        WrapOutline outline = object.GetWrapOutline();
        outline.GetOutline().Transform(transform);
        object.SetWrapOutline(outline);
    } else {
        object.UpdateWrapOutline();
    }
    object.Invalidate(DrawObject::kInvalidateDelay);
}

bool CropCmd::RunOutlineEdit(bool redo)
{
    if (m_cropKind >= kPan)
        return false;
    DrawObject* object = Object();
    if (redo && object)
        m_fitBefore = FitFlags::Of(*object);
    if (redo)
        PolyCurveCmd::Redo();
    else
        PolyCurveCmd::Undo();
    if (object) {
        UpdateWrapAfterCrop(*object);
        if (redo)
            RefreshFitFlags(*object);
        else
            m_fitBefore.ApplyTo(*object);
        NotifyViews(CmdHint::kWrapChanged);
    }
    return true;
}

void CropCmd::Redo()
{
    if (RunOutlineEdit(true))
        return;
    DrawObject* object = Object();
    if (!object)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.CaptureOnly(*GetSelection(), true);
    m_previousFeather = object->GetClipFeather();
    m_fitBefore = FitFlags::Of(*object);
    const O2DLtGeneral toSpread = object->GetTotalTransform();
    const O2DLtGeneral undoMove = m_transform.GetInverse();
    switch (m_cropKind) {
    case kPan: {
        // Page place, the tool's move taken back, into the object's (moved) space.
        O2DLtGeneral t = toSpread;
        t *= undoMove;
        t *= toSpread.GetInverse();
        WriteClip(*object, t);
        break;
    }
    case kScale:
        WriteClip(*object, undoMove);
        break;
    case kRotate: {
        const CPoint c = toSpread.Applied(object->GetBBox(true).CenterPoint());
        O2DLtGeneral t = toSpread;
        t *= O2DLtTranslate(-c.x, -c.y);
        t *= undoMove;
        t *= O2DLtTranslate(c.x, c.y);
        t *= toSpread.GetInverse();
        WriteClip(*object, t);
        break;
    }
    case kReplace:
        object->SetClipArea(m_held, true);
        [[fallthrough]];
    case kFeather:
        SetFeather(*GetSelection(), m_feather);
        UpdateWrapAfterCrop(*object);
        RefreshFitFlags(*object);
        NotifyViews(CmdHint::kShowFeedback);
        NotifyViews(CmdHint::kWrapChanged);
        return;
    default:
        break;
    }
    RefreshFitFlags(*object);
    NotifyViews(CmdHint::kShowFeedback);
}

void CropCmd::Undo()
{
    if (RunOutlineEdit(false))
        return;
    DrawObject* object = Object();
    if (!object)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.ApplyAll(true);
    m_fitBefore.ApplyTo(*object);
    if (m_cropKind == kReplace || m_cropKind == kFeather)
        SetFeather(*GetSelection(), m_previousFeather);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
