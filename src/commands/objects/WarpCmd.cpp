#include "commands/objects/WarpCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/shapes/WarpObject.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <algorithm>
#include <cstddef>

WarpCmd::~WarpCmd()
{
    if (m_ownsKept)
        delete m_kept;
    for (auto& [place, warp] : m_displaced)
        delete warp;
}

std::wstring WarpCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kApply:
    case kRestoreParked: return L"Apply Mesh Warp";
    case kRemove:
    case kPark: return L"Remove Mesh Warp";
    case kMoveNodes: return L"Move Mesh Node(s)";
    case kAddNode: return L"Add Mesh Node";
    case kDeleteNodes: return L"Delete Mesh Node(s)";
    case kChangeNodeType: return L"Change Node Type";
    case kResetMesh: return L"Reset Mesh";
    case kResetOutline: return L"Reset Mesh Outline";
    default: return L"";
    }
}

void WarpCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_changed = true;
    m_changed = Run(false);
}

void WarpCmd::Redo()
{
    Run(false);
}

void WarpCmd::Undo()
{
    Run(true);
}

bool WarpCmd::Run(bool reverse)
{
    // A first run that changed nothing is not undone either: its reverse
    // would act on a warp that some other step put there.
    if (!m_changed)
        return false;
    switch (m_kind) {
    case kApply: return reverse ? RemoveWarp() : AddWarp();
    case kRemove: return reverse ? AddWarp() : RemoveWarp();
    case kRestoreParked: return reverse ? ParkWarp() : RestoreWarp();
    case kPark: return reverse ? RestoreWarp() : ParkWarp();
    default: return false;
    }
}

DrawObject* WarpCmd::SingleObject() const
{
    const Selection* selection = GetSelection();
    return selection && selection->GetDocument() ? selection->GetSingleObject() : nullptr;
}

bool WarpCmd::Wrap(WarpObject& warp, DrawObject& object)
{
    if (Tree* previous = object.GetPrevSibling())
        previous->InsertAfter(&warp);
    else if (Tree* parent = object.GetParent())
        parent->PrependChild(&warp);
    else
        return false;
    warp.PrependChild(&object);
    warp.SetTransform(object.GetLocalTransform());
    object.SetTransform(O2DLtGeneral());
    InvalidateBoxesUpwards(&object);
    return true;
}

DrawObject* WarpCmd::Unwrap(WarpObject& warp)
{
    DrawObject* content = warp.GetPrimaryObject();
    if (!content)
        return nullptr;
    const O2DLtGeneral transform = warp.GetLocalTransform();
    // An insert refuses a node below the receiver: out first.
    content->Unlink();
    warp.InsertBefore(content);
    DrawObject* parent = warp.GetDrawParent();
    warp.Unlink();
    content->SetTransform(transform);
    warp.SetTransform(O2DLtGeneral());
    InvalidateBoxesUpwards(content);
    InvalidateBoxesUpwards(parent);
    return content;
}

bool WarpCmd::MoveEffects(DrawObject& from, DrawObject& to)
{
    CLayerEffects* effects = from.GetLayerEffects(false) ? from.EditLayerEffects(false) : nullptr;
    if (!effects)
        return false;
    if (CLayerEffects* target = to.EditLayerEffects(true))
        *target = *effects;
    effects->Clear();
    to.UpdateEffectScale();
    to.ScheduleEffectUpdate(0, false);
    from.ScheduleEffectUpdate(0, false);
    return true;
}

void WarpCmd::Reselect(DrawObject& object)
{
    Selection now(GetSelection()->GetDocument());
    now.Add(&object);
    NotifyViews(CmdHint::kSelectionChanged, &now);
    NotifyViews(CmdHint::kShowFeedback, &now);
    NotifyViews(CmdHint::kWrapChanged, &now);
    SetSelection(now);
}

bool WarpCmd::AddWarp()
{
    DrawObject* object = SingleObject();
    if (!object || !object->CanWarp() || !object->GetParent())
        return false;
    WarpObject* warp = m_kept ? m_kept : new WarpObject();
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    if (!Wrap(*warp, *object)) {
        if (!m_kept)
            delete warp;
        return false;
    }
    m_kept = warp;
    m_savedFrameSwitch = object->IsFrameObject();
    object->SetIsFrameObject(false);
    // A warp kept from an earlier run keeps the mesh it had.
    if (!warp->GetMesh()) {
        warp->CreateMesh(1, 1);
        if (m_envelopeStyle != 0)
            warp->SetEnvelopeStyle(m_envelopeStyle);
    }
    warp->TakeOverFromSource();
    if (MoveEffects(*object, *warp))
        warp->Invalidate(DrawObject::kInvalidateDelay);
    warp->InvalidateWarp();
    Reselect(*warp);
    m_ownsKept = false;
    return true;
}

bool WarpCmd::RemoveWarp()
{
    auto* warp = dynamic_cast<WarpObject*>(SingleObject());
    if (!warp || !warp->GetPrimaryObject())
        return false;
    warp->GiveBackToSource();
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    DrawObject* content = Unwrap(*warp);
    m_kept = warp;
    content->SetIsFrameObject(m_savedFrameSwitch);
    MoveEffects(*warp, *content);
    content->Invalidate(DrawObject::kInvalidateDelay);
    Reselect(*content);
    m_ownsKept = true;
    return true;
}

bool WarpCmd::ParkWarp()
{
    auto* warp = dynamic_cast<WarpObject*>(SingleObject());
    if (!warp || !warp->GetPrimaryObject())
        return false;
    warp->GiveBackToSource();
    // A hidden object's boxes are never brought up to date: the parked warp
    // keeps those it has in place, the same on every run.
    warp->GetBBox();
    DrawObject* content = warp->GetPrimaryObject();
    NotifyViews(CmdHint::kHideFeedback);
    // One parked warp at a time: an older one goes, kept here for undo.
    size_t place = 0;
    for (DrawObject* h = content->GetHiddenObjects(); h; ++place) {
        DrawObject* next = DrawObject::AsDrawObject(h->GetNextSibling());
        if (dynamic_cast<WarpObject*>(h))
            m_displaced.emplace_back(place, content->TakeHiddenObject(h));
        h = next;
    }
    NotifyViews(CmdHint::kRemoving);
    Unwrap(*warp);
    content->AppendHiddenObject(warp);
    content->SetIsFrameObject(m_savedFrameSwitch);
    MoveEffects(*warp, *content);
    content->Invalidate(DrawObject::kInvalidateDelay);
    Reselect(*content);
    return true;
}

bool WarpCmd::RestoreWarp()
{
    DrawObject* object = SingleObject();
    if (!object)
        return false;
    WarpObject* warp = nullptr;
    for (DrawObject* h = object->GetHiddenObjects(); h && !warp; h = DrawObject::AsDrawObject(h->GetNextSibling()))
        warp = dynamic_cast<WarpObject*>(h);
    if (!warp || !object->GetParent())
        return false;
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving);
    object->TakeHiddenObject(warp);
    Wrap(*warp, *object);
    // The warps an earlier park took away go back to their places.
    if (!m_displaced.empty()) {
        std::vector<DrawObject*> hidden;
        while (DrawObject* h = object->GetHiddenObjects())
            hidden.push_back(object->TakeHiddenObject(h));
        for (auto& [place, displaced] : m_displaced)
            hidden.insert(hidden.begin() + static_cast<std::ptrdiff_t>(std::min(place, hidden.size())), displaced);
        m_displaced.clear();
        for (DrawObject* h : hidden)
            object->AppendHiddenObject(h);
    }
    m_savedFrameSwitch = object->IsFrameObject();
    object->SetIsFrameObject(false);
    // Undoing a park takes back only what the park gave the content: the
    // parked warp kept its own look, which may differ from its content's.
    if (m_kind == kPark)
        warp->TakeBackFromSource();
    else
        warp->TakeOverFromSource();
    if (MoveEffects(*object, *warp))
        warp->Invalidate(DrawObject::kInvalidateDelay);
    warp->InvalidateWarp();
    Reselect(*warp);
    return true;
}
