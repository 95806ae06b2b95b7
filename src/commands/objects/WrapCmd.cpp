#include "commands/objects/WrapCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/WrapOutline.h"

WrapCmd::WrapCmd(int kind, const O2DPolyCurve& curve)
    : PolyCurveCmd(kind == kPan ? 0 : kind, curve), m_wrapKind(kind), m_held(curve)
{
}

WrapCmd::WrapCmd(int kind, const O2DPolyCurve& curve, const O2DLtGeneral& transform)
    : PolyCurveCmd(0, curve), m_wrapKind(kind), m_transform(transform), m_held(curve)
{
}

std::wstring WrapCmd::GetDescription(int index) const
{
    return m_wrapKind == kPan ? L"Pan Curve Nodes" : PolyCurveCmd::GetDescription(index);
}

DrawObject* WrapCmd::Object() const
{
    return GetSelection() ? GetSelection()->GetSingleObject() : nullptr;
}

std::unique_ptr<O2DPolyCurve> WrapCmd::GetObjectCurve(const Selection& selection) const
{
    DrawObject* object = selection.GetSingleObject();
    return object ? std::make_unique<O2DPolyCurve>(object->GetWrapOutline().GetOutline()) : nullptr;
}

void WrapCmd::SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve)
{
    DrawObject* object = selection.GetSingleObject();
    if (!object || !curve || !curve->HasPoints())
        return;
    WrapOutline outline = object->GetWrapOutline();
    outline.GetOutline() = *curve;
    object->SetWrapOutline(outline);
    object->SetCustomWrapOutline(true);
    object->Invalidate(DrawObject::kInvalidateDelay);
}

void WrapCmd::ClipToWrap()
{
    DrawObject* object = Object();
    if (!object || !object->IsCropToWrap())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    object->SetClipArea(object->GetWrapOutline().GetOutline(), true);
    object->Invalidate(DrawObject::kInvalidateDelay);
    NotifyViews(CmdHint::kShowFeedback);
}

void WrapCmd::Redo()
{
    if (m_wrapKind != kPan) {
        if (DrawObject* object = Object(); object && !m_before) {
            m_before = true;
            m_customBefore = object->IsCustomWrapOutline();
            m_clipBefore = object->GetClipArea();
        }
        PolyCurveCmd::Redo();
        ClipToWrap();
        return;
    }
    DrawObject* object = Object();
    if (!object)
        return;
    m_positions.CaptureOnly(*GetSelection(), true);
    if (!m_held.HasPoints() || !object->GetWrapOutline().GetOutline().HasPoints())
        return;
    // Page place, the tool's pan taken back, into the object's (panned)
    // space. Every run starts from the same held curve, so a redo after an
    // undo lands where the first run did.
    const O2DLtGeneral toSpread = object->GetTotalTransform();
    O2DLtGeneral t = toSpread;
    t *= m_transform.GetInverse();
    t *= toSpread.GetInverse();
    O2DPolyCurve curve = m_held;
    curve.Transform(t);
    SetObjectCurve(*GetSelection(), &curve);
    if (object->IsCropToWrap())
        object->SetClipArea(curve, true);
}

void WrapCmd::Undo()
{
    if (m_wrapKind != kPan) {
        PolyCurveCmd::Undo();
        // The outline and the clip exactly as they were: one that followed
        // the shape follows it again.
        if (DrawObject* object = Object(); object && m_before) {
            if (!m_customBefore) {
                object->SetCustomWrapOutline(false);
                object->UpdateWrapOutline();
            }
            if (object->IsCropToWrap())
                object->SetClipArea(m_clipBefore, true);
            object->Invalidate(DrawObject::kInvalidateDelay);
        }
        return;
    }
    m_positions.ApplyAll(true);
}
