#include "commands/objects/FillsSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"

namespace {
constexpr int kFillChanged = 38;

std::unique_ptr<OrvelGDI::CFill> CopyOf(const OrvelGDI::CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

template <class Visit>
void PreOrder(DrawObject& object, Visit visit)
{
    visit(object);
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            PreOrder(*d, visit);
}

template <class Visit>
void PostOrder(DrawObject& object, Visit visit)
{
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            PostOrder(*d, visit);
    visit(object);
}

// A group keeps its own record: its setter would hand the value on to its
// members, which get their own saved values.
void PutBack(DrawObject& object, const OrvelGDI::CFill* saved, void (DrawObject::*set)(const OrvelGDI::CFill&))
{
    const OrvelGDI::CFillNone none;
    const OrvelGDI::CFill& fill = saved ? *saved : none;
    if (object.IsGroup()) {
        if (set == &DrawObject::SetBrushFill)
            object.DrawObject::SetBrushFill(fill);
        else if (set == &DrawObject::SetBrushTransparency)
            object.DrawObject::SetBrushTransparency(fill);
        else
            object.DrawObject::SetPenTransparency(fill);
    } else {
        (object.*set)(fill);
    }
}

O2DDblRect ToDbl(const CRect& r)
{
    return O2DDblRect(r.left, r.top, r.right, r.bottom);
}
} // namespace

FillsSelectionCmd::FillsSelectionCmd(const OrvelGDI::CFill& fill, const CRect& reference, bool applyToAll)
    : m_fill(fill.Clone()), m_reference(reference), m_hasFill(true), m_applyToAll(applyToAll)
{
}

FillsSelectionCmd::FillsSelectionCmd(short shade) : m_shade(shade), m_hasFill(false), m_applyToAll(true)
{
}

FillsSelectionCmd::~FillsSelectionCmd() = default;

bool FillsSelectionCmd::CanMerge(const OCCmd* other) const
{
    const auto* next = dynamic_cast<const FillsSelectionCmd*>(other);
    return next && !m_hasFill && !next->m_hasFill && GetSelection() && next->GetSelection() &&
           *GetSelection() == *next->GetSelection();
}

void FillsSelectionCmd::Merge(OCCmd* other)
{
    if (CanMerge(other))
        m_shade = static_cast<const FillsSelectionCmd*>(other)->m_shade;
}

void FillsSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (DrawObject* o : SelectedObjects(selection))
        PreOrder(*o, [&](DrawObject& d) { m_saved.push_back(CopyOf(d.GetBrushFill())); });
    Redo();
}

void FillsSelectionCmd::Receive(DrawObject& object, const CRect& frame)
{
    if (!m_applyToAll) {
        if (object.IsGroup()) {
            for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
                if (DrawObject* d = DrawObject::AsDrawObject(c))
                    Receive(*d, frame);
            return;
        }
        if (!object.GetBrushFill() || object.GetBrushFill()->IsNone())
            return;
    }
    std::unique_ptr<OrvelGDI::CFill> fill;
    if (m_hasFill) {
        fill = m_fill->Clone();
        if (!m_reference.IsRectEmpty()) {
            const CPoint corner = object.GetSpreadBounds().TopLeft();
            CRect own = frame;
            own.OffsetRect(-corner.x, -corner.y);
            fill->Transform(ToDbl(own), ToDbl(m_reference));
        }
    } else if (object.GetBrushFill() && !object.GetBrushFill()->IsNone()) {
        // No fill has no colour to shade: it stays as it is, so that undo,
        // which cannot tell an absent fill from a none fill, gives it back.
        fill = object.GetBrushFill()->Clone();
        fill->SetShade(m_shade);
    }
    if (fill)
        object.SetBrushFill(*fill);
}

bool FillsSelectionCmd::VisibilityChanges() const
{
    const bool filling = m_hasFill && m_fill && !m_fill->IsNone();
    for (const auto& saved : m_saved)
        if ((saved && !saved->IsNone()) != filling)
            return true;
    return false;
}

void FillsSelectionCmd::Done()
{
    NotifyViews(kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
    if (VisibilityChanges())
        NotifyViews(CmdHint::kWrapChanged);
}

void FillsSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* o : SelectedObjects(*GetSelection())) {
        CRect frame = o->GetBBox();
        const CPoint corner = o->GetSpreadBounds().TopLeft();
        frame.OffsetRect(corner.x, corner.y);
        Receive(*o, frame);
    }
    Done();
}

void FillsSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    size_t index = 0;
    for (DrawObject* o : SelectedObjects(*GetSelection()))
        PreOrder(*o, [&](DrawObject& d) {
            if (index < m_saved.size())
                PutBack(d, m_saved[index].get(), &DrawObject::SetBrushFill);
            ++index;
        });
    Done();
}

TransparencySelectionCmd::TransparencySelectionCmd(const OrvelGDI::CFill& transparency, const CRect& reference,
                                                   int kind)
    : m_kind(kind), m_transparency(transparency.Clone()), m_reference(reference)
{
}

TransparencySelectionCmd::~TransparencySelectionCmd() = default;

void TransparencySelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (DrawObject* o : SelectedObjects(selection))
        PostOrder(*o, [&](DrawObject& d) {
            m_saved.push_back(m_kind == kBrush  ? CopyOf(d.GetBrushTransparency())
                              : m_kind == kPen ? CopyOf(d.GetPenTransparency())
                                               : nullptr);
        });
    Redo();
}

void TransparencySelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* o : SelectedObjects(*GetSelection())) {
        std::unique_ptr<OrvelGDI::CFill> copy = m_transparency->Clone();
        if (!m_reference.IsRectEmpty()) {
            O2DLtGeneral t;
            t.Set(o->GetBBox(), m_reference);
            copy->Transform(t);
        }
        if (m_kind == kBrush)
            o->SetBrushTransparency(*copy);
        else if (m_kind == kPen)
            o->SetPenTransparency(*copy);
    }
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(kFillChanged);
}

void TransparencySelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    size_t index = 0;
    for (DrawObject* o : SelectedObjects(*GetSelection()))
        PostOrder(*o, [&](DrawObject& d) {
            if (index < m_saved.size() && (m_kind == kBrush || m_kind == kPen))
                PutBack(d, m_saved[index].get(),
                        m_kind == kBrush ? &DrawObject::SetBrushTransparency : &DrawObject::SetPenTransparency);
            ++index;
        });
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(kFillChanged);
}

bool FillModeSelectionCmd::IsApplicable(const Selection& selection)
{
    for (DrawObject* o : SelectedObjects(selection))
        if (o->HasPolyFillMode())
            return true;
    return false;
}

bool FillModeSelectionCmd::IsMode(const Selection& selection, int32_t mode)
{
    for (DrawObject* o : SelectedObjects(selection))
        if (o->HasPolyFillMode() && o->GetPolyFillMode() != mode)
            return false;
    return true;
}

void FillModeSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : selection.GetEntries())
        m_saved.push_back(e.object ? e.object->GetPolyFillMode() : 0);
    Redo();
}

void FillModeSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (const Selection::Entry& e : GetSelection()->GetEntries())
        if (e.object && e.object->HasPolyFillMode())
            e.object->SetPolyFillMode(m_mode);
    NotifyViews(CmdHint::kShowFeedback);
}

void FillModeSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < m_saved.size(); ++i)
        if (entries[i].object && entries[i].object->HasPolyFillMode())
            entries[i].object->SetPolyFillMode(m_saved[i]);
    NotifyViews(CmdHint::kShowFeedback);
}
