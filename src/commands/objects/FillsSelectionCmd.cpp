#include "commands/objects/FillsSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"

namespace {
using namespace fill_records;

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
