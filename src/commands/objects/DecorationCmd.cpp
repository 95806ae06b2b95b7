#include "commands/objects/DecorationCmd.h"

#include "attributes/ObStyle.h"
#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/IDecoration.h"
#include "objects/TreeConnection.h"

namespace {

const int kDecorationAttribute = ObStyle::kDecoration;

bool IsDecorationShape(const DrawObject* object)
{
    return dynamic_cast<const IDecoration*>(object) != nullptr;
}

// The option bits each apply flag carries over from the template.
constexpr struct {
    uint32_t flag;
    uint32_t bits;
} kSettingBits[] = {
    {DecorationCmd::kRule, 0x300},          {DecorationCmd::kPosition, 0xC00},
    {DecorationCmd::kSides, 0xF},           {DecorationCmd::kBehind, 0x4000},
    {DecorationCmd::kWeightFollows, 0x1000}, {DecorationCmd::kFlag8000, 0x8000},
    {DecorationCmd::kMask, 0x10000},
};

} // namespace

DecorationCmd::DecorationCmd(int kind) : DecorationCmd(kind, nullptr, 0xFFFF) {}

DecorationCmd::DecorationCmd(int kind, std::unique_ptr<DrawObject> templateDecoration, uint32_t applyFlags)
    : m_styles(&kDecorationAttribute), m_kind(kind), m_template(std::move(templateDecoration)),
      m_applyFlags(applyFlags)
{
}

DecorationCmd::~DecorationCmd()
{
    if (m_held)
        m_held->DeleteObject();
}

std::wstring DecorationCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kCreate: return L"Create Decoration";
    case kRemove: return L"Remove Decoration";
    case kApply: return L"Apply Decoration";
    case kTakeAway: return L"UnApply Decoration";
    default: return L"";
    }
}

DrawObject* DecorationCmd::FirstPlainObject(const Selection& selection)
{
    for (const Selection::Entry& e : selection.GetEntries())
        if (e.object && !IsDecorationShape(e.object))
            return e.object;
    return nullptr;
}

DrawObject* DecorationCmd::FirstDecorationObject(const Selection& selection)
{
    for (const Selection::Entry& e : selection.GetEntries())
        if (IsDecorationShape(e.object))
            return e.object;
    return nullptr;
}

bool DecorationCmd::CanRun(int kind, const Selection& selection)
{
    if (kind == kCreate)
        return selection.GetCount() == 2 && FirstDecorationObject(selection) && FirstPlainObject(selection)
            && FirstPlainObject(selection)->CanHaveDecoration();
    if (kind == kRemove)
        return selection.GetCount() == 1 && selection.GetSingleObject()
            && selection.GetSingleObject()->GetDecoration();
    return false;
}

void DecorationCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_styles.Detach(*GetSelection(), true);
    Redo();
}

void DecorationCmd::Redo()
{
    if (!GetSelection())
        return;
    switch (m_kind) {
    case kCreate: RedoCreate(); break;
    case kRemove: RedoRemove(); break;
    case kApply: RedoApply(); break;
    case kTakeAway: RedoTakeAway(); break;
    default: break;
    }
}

void DecorationCmd::Undo()
{
    if (!GetSelection())
        return;
    switch (m_kind) {
    case kCreate: UndoCreate(); break;
    case kRemove: UndoRemove(); break;
    case kApply:
    case kTakeAway: UndoApplyOrTakeAway(); break;
    default: break;
    }
}

void DecorationCmd::TakeOffPage(DrawObject& shape)
{
    DrawObject* parent = shape.GetDrawParent();
    if (parent)
        parent->Invalidate();
    m_held = shape.Disconnect();
    InvalidateBoxesUpwards(parent);
    shape.NotifyRemoved();
}

DrawObject* DecorationCmd::PutBackOnPage()
{
    if (!m_held)
        return nullptr;
    auto* shape = static_cast<DrawObject*>(m_held->GetNode());
    shape->NotifyTreeInserting();
    m_held->Restore();
    m_held.reset();
    InvalidateBoxesUpwards(shape);
    shape->NotifyReinserted();
    shape->Invalidate(DrawObject::kInvalidateDelay);
    shape->AttachToDocumentTree();
    return shape;
}

void DecorationCmd::RedoCreate()
{
    Selection& selection = const_cast<Selection&>(*GetSelection());
    DrawObject* target = FirstPlainObject(selection);
    DrawObject* shape = FirstDecorationObject(selection);
    if (!target || !shape || !shape->GetParent() || !target->CanHaveDecoration())
        return;
    KendrelDoc* document = selection.GetDocument();
    Selection shapeOnly(document);
    shapeOnly.Add(shape);
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving, &shapeOnly);
    // The shape itself is kept untouched for undo; the target takes a copy
    // in its own coordinates.
    std::unique_ptr<DrawObject> copy = shape->Clone(false);
    TakeOffPage(*shape);
    const DrawObject* previous = target->GetDecoration();
    m_saved.push_back({target, previous ? previous->Clone(false) : nullptr});
    target->PutDecoration(std::move(copy));
    target->InvalidateBounds();
    Selection targetOnly(document);
    targetOnly.Add(target);
    NotifyViews(CmdHint::kShowFeedback, &targetOnly);
    NotifyViews(CmdHint::kSelectionChanged, &targetOnly);
}

void DecorationCmd::UndoCreate()
{
    if (m_saved.empty() || !m_held)
        return;
    Saved saved = std::move(m_saved.back());
    m_saved.pop_back();
    Selection targetOnly(GetSelection()->GetDocument());
    targetOnly.Add(saved.object);
    NotifyViews(CmdHint::kHideFeedback, &targetOnly);
    saved.object->SetDecoration(saved.decoration.get());
    saved.object->InvalidateBounds();
    PutBackOnPage();
    NotifyViews(CmdHint::kShowFeedback, &targetOnly);
    NotifyViews(CmdHint::kSelectionChanged, &targetOnly);
}

void DecorationCmd::RedoRemove()
{
    DrawObject* owner = GetSingleObject();
    if (!owner || !owner->GetParent() || !owner->GetDecoration())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    DrawObject* shape = nullptr;
    m_saved.push_back({owner, owner->GetDecoration()->Clone(false)});
    if (m_held) {
        // A later run places the very shape the undo took off the page.
        shape = static_cast<DrawObject*>(m_held->GetNode());
        m_held.reset();
        owner->SetDecoration(nullptr);
    } else {
        shape = owner->DetachDecoration().release();
    }
    shape->NotifyTreeInserting();
    // Only a back decoration goes below its owner: a front one, and a mask
    // (neither front nor back), go above it.
    if (m_saved.back().decoration->IsBackDecoration())
        owner->InsertBefore(shape);
    else
        owner->InsertAfter(shape);
    InvalidateBoxesUpwards(shape);
    owner->InvalidateBounds();
    shape->Invalidate(DrawObject::kInvalidateDelay);
    shape->AttachToDocumentTree();
    m_placed = shape;
    Selection both(GetSelection()->GetDocument());
    both.Add(owner);
    both.Add(shape);
    NotifyViews(CmdHint::kShowFeedback, &both);
    NotifyViews(CmdHint::kSelectionChanged, &both);
}

void DecorationCmd::UndoRemove()
{
    if (m_saved.empty() || !m_placed || m_held)
        return;
    Saved saved = std::move(m_saved.back());
    m_saved.pop_back();
    Selection placedOnly(GetSelection()->GetDocument());
    placedOnly.Add(m_placed);
    NotifyViews(CmdHint::kHideFeedback);
    NotifyViews(CmdHint::kRemoving, &placedOnly);
    TakeOffPage(*m_placed);
    saved.object->SetDecoration(saved.decoration.get());
    saved.object->InvalidateBounds();
    Selection ownerOnly(GetSelection()->GetDocument());
    ownerOnly.Add(saved.object);
    NotifyViews(CmdHint::kShowFeedback, &ownerOnly);
    NotifyViews(CmdHint::kSelectionChanged, &ownerOnly);
}

std::unique_ptr<DrawObject> DecorationCmd::BuildDecoration(DrawObject& object, const DrawObject* previous) const
{
    if (!m_template)
        return nullptr;
    std::unique_ptr<DrawObject> built;
    if ((m_applyFlags & kWhole) || !previous) {
        // An object without a decoration of its own has no settings to take
        // the template's into: it gets the template whole.
        built = m_template->Clone(false);
    } else {
        built = previous->Clone(false);
        auto* to = dynamic_cast<IDecoration*>(built.get());
        auto* from = dynamic_cast<const IDecoration*>(m_template.get());
        if (to && from) {
            if (m_applyFlags & kWeight)
                to->SetWeight(from->GetWeight());
            uint32_t flags = to->GetBorderFlags();
            for (const auto& setting : kSettingBits)
                if (m_applyFlags & setting.flag)
                    flags = (flags & ~setting.bits) | (from->GetBorderFlags() & setting.bits);
            to->SetBorderFlags(flags);
        }
    }
    // Fitted to the owner's box; a group keeps the box its old decoration
    // had, as its members' box changes with every edit.
    CRect box = object.GetPathBBox(true);
    if (object.IsGroup() && previous)
        if (DrawObject* old = const_cast<DrawObject*>(previous))
            box = old->GetLocalTransform().Applied(old->GetPathBBox(true)).Normalized();
    if (auto* decoration = dynamic_cast<IDecoration*>(built.get()))
        decoration->InitialiseInRect(box);
    return built;
}

void DecorationCmd::RedoApply()
{
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* o : SelectedObjects(*GetSelection())) {
        if (!o->CanHaveDecoration())
            continue;
        const DrawObject* previous = o->GetDecoration();
        std::unique_ptr<DrawObject> saved = previous ? previous->Clone(false) : nullptr;
        std::unique_ptr<DrawObject> built = BuildDecoration(*o, saved.get());
        o->SetDecoration(built.get());
        o->InvalidateBounds();
        m_saved.push_back({o, std::move(saved)});
    }
    m_styles.Detach(*GetSelection(), false);
    NotifyViews(CmdHint::kShowFeedback);
}

void DecorationCmd::RedoTakeAway()
{
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* o : SelectedObjects(*GetSelection())) {
        const DrawObject* previous = o->GetDecoration();
        m_saved.push_back({o, previous ? previous->Clone(false) : nullptr});
        o->SetDecoration(nullptr);
        o->InvalidateBounds();
    }
    m_styles.Detach(*GetSelection(), false);
    NotifyViews(CmdHint::kShowFeedback);
}

void DecorationCmd::UndoApplyOrTakeAway()
{
    NotifyViews(CmdHint::kHideFeedback);
    for (; !m_saved.empty(); m_saved.pop_back()) {
        Saved& saved = m_saved.back();
        saved.object->SetDecoration(saved.decoration.get());
        saved.object->InvalidateBounds();
    }
    m_styles.Restore(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
}
