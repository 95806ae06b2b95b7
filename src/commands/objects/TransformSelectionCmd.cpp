#include "commands/objects/TransformSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int kMaxFitPasses = 21;

O2DLtGeneral ParentTotal(const DrawObject& object)
{
    const DrawObject* parent = object.GetDrawParent();
    return parent ? parent->GetTotalTransform() : O2DLtGeneral();
}

// The centre of the object's base box in its parent's frame.
O2DDblPoint CentreInParent(DrawObject& object)
{
    const CPoint c = object.GetLocalTransform().Applied(object.GetBaseBBox(true)).CenterPoint();
    return {static_cast<double>(c.x), static_cast<double>(c.y)};
}
} // namespace

void TransformInSpread(DrawObject& object, const O2DLtBase& transform)
{
    // Into the spread, the change, back into the parent's frame.
    const O2DLtGeneral parent = ParentTotal(object);
    O2DLtGeneral t = parent;
    t.Combine(transform);
    t.Combine(parent.GetInverse());
    object.Transform(t);
}

Kernel::CPtr<TransformSelectionCmd> TransformSelectionCmd::TransformSelectionCmdIdentity(int kind, DrawObject* reference)
{
    return Kernel::CPtr<TransformSelectionCmd>(new TransformSelectionCmd(kind, O2DLtGeneral(), reference, false));
}

TransformSelectionCmd::TransformSelectionCmd(int kind, const O2DLtGeneral& transform, DrawObject* reference,
                                             bool merge, bool buttonText)
    : m_kind(kind), m_transform(transform), m_reference(reference), m_merge(merge), m_buttonText(buttonText)
{
}

std::wstring TransformSelectionCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kTurnLeft:
    case kTurnRight:
    case kRotate:
        return L"Object Rotate";
    case kFlipVertical:
    case kFlipHorizontal:
        return L"Object Flip";
    case kMove:
        return L"Object Move";
    case kResize:
        return L"Object Resize";
    default:
        return std::wstring();
    }
}

bool TransformSelectionCmd::CapturesInFull() const
{
    return !(m_kind == kTurnLeft || m_kind == kTurnRight || m_kind == kMove || m_kind == kRotate);
}

bool TransformSelectionCmd::CanMerge(const OCCmd* other) const
{
    const auto* next = dynamic_cast<const TransformSelectionCmd*>(other);
    if (!m_merge || !next || next->m_kind != m_kind)
        return false;
    if (m_kind != kMove && m_kind != kResize && m_kind != kRotate)
        return false;
    const Selection* mine = GetSelection();
    const Selection* theirs = next->GetSelection();
    return mine && theirs && mine->GetEntries() == theirs->GetEntries();
}

void TransformSelectionCmd::Merge(OCCmd* other)
{
    // The before-positions stay those of the first drag.
    if (const auto* next = dynamic_cast<const TransformSelectionCmd*>(other))
        m_transform.Combine(next->m_transform);
}

void TransformSelectionCmd::ApplyRotation(DrawObject& object, const O2DLtBase& rotation) const
{
    const O2DDblPoint c = CentreInParent(object);
    O2DLtGeneral t = O2DLtTranslate(-c.x, -c.y);
    t.Combine(rotation);
    t.Combine(O2DLtTranslate(c.x, c.y));
    object.Transform(t);
}

void TransformSelectionCmd::ApplyFlip(DrawObject& object) const
{
    // Flipped in its own frame about its box centre; the box keeps its corner.
    const CPoint before = object.GetSpreadBounds().TopLeft();
    const O2DLtGeneral local = object.GetLocalTransform();
    const CPoint c = object.GetBaseBBox(true).CenterPoint();
    O2DLtGeneral t = local.GetInverse();
    t.Combine(O2DLtTranslate(-c.x, -c.y));
    t.Combine(m_kind == kFlipVertical ? O2DLtScale(1, -1) : O2DLtScale(-1, 1));
    t.Combine(O2DLtTranslate(c.x, c.y));
    t.Combine(local);
    object.Transform(t);
    const CPoint after = object.GetSpreadBounds().TopLeft();
    TransformInSpread(object, O2DLtTranslate(before.x - after.x, before.y - after.y));
}

void FitToBox(DrawObject& object, const CRect& target)
{
    for (int pass = 0; pass < kMaxFitPasses; ++pass) {
        const CRect current = object.GetSpreadBounds();
        if (current == target)
            break;
        TransformInSpread(object, O2DLtGeneral(current, target));
    }
}

void TransformSelectionCmd::ApplyResize(DrawObject& object) const
{
    FitToBox(object, m_transform.Applied(object.GetSpreadBounds()).Normalized());
}

bool TransformSelectionCmd::RefusesResize(const Selection& selection) const
{
    const bool scalesX = std::abs(m_transform.GetM11() - 1) > 1e-9 || m_transform.GetM12() != 0;
    const bool scalesY = std::abs(m_transform.GetM22() - 1) > 1e-9 || m_transform.GetM21() != 0;
    for (DrawObject* o : SelectedObjects(selection))
        if ((scalesX && !o->HasWidth()) || (scalesY && !o->HasHeight()))
            return true;
    return false;
}

void TransformSelectionCmd::Apply(const Selection& selection)
{
    const std::vector<DrawObject*> objects = OutermostSelected(selection);
    switch (m_kind) {
    case kTurnLeft:
    case kTurnRight: {
        const O2DLtRotate turn((m_kind == kTurnLeft ? -0.5 : 0.5) * std::numbers::pi);
        for (DrawObject* o : objects)
            ApplyRotation(*o, turn);
        break;
    }
    case kFlipVertical:
    case kFlipHorizontal:
        for (DrawObject* o : objects)
            ApplyFlip(*o);
        break;
    case kMove:
        for (DrawObject* o : objects)
            TransformInSpread(*o, m_transform);
        break;
    case kResize:
        if (RefusesResize(selection))
            return;
        for (DrawObject* o : objects)
            ApplyResize(*o);
        break;
    case kRotate: {
        // The rotation part of the transform, about each object's centre.
        O2DLtGeneral linear = m_transform;
        linear.Set(m_transform.GetM11(), m_transform.GetM12(), 0, m_transform.GetM21(), m_transform.GetM22(), 0);
        for (DrawObject* o : objects)
            ApplyRotation(*o, linear);
        break;
    }
    default:
        break;
    }
}

void TransformSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyViews(CmdHint::kHideFeedback);
    m_before.CaptureOnly(*GetSelection(), CapturesInFull());
    Apply(*GetSelection());
    UpdateWrapOutlines(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
    if (m_hint18)
        NotifyViews(CmdHint::kSecondary);
    NotifyViews(CmdHint::kWrapChanged);
}

void TransformSelectionCmd::Undo()
{
    SwapSelectionPositions(*this, m_after, m_before);
}

void TransformSelectionCmd::Redo()
{
    SwapSelectionPositions(*this, m_before, m_after);
}
