#include "commands/objects/LineSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

namespace {
constexpr int kFillChanged = 38;

} // namespace

LineSelectionCmd::LineSelectionCmd(const OrvelGDI::CFill& fill, const CRect& reference, bool applyToAll)
    : m_fill(fill.Clone()), m_reference(reference), m_hasFill(true), m_applyToAll(applyToAll)
{
}

LineSelectionCmd::LineSelectionCmd(short shade) : m_shade(shade), m_hasFill(false), m_applyToAll(true)
{
}

LineSelectionCmd::~LineSelectionCmd() = default;

std::vector<DrawObject*> LineSelectionCmd::Leaves() const
{
    return GetSelection() ? SelectedLeaves(*GetSelection()) : std::vector<DrawObject*>();
}

bool LineSelectionCmd::CanMerge(const OCCmd* other) const
{
    const auto* next = dynamic_cast<const LineSelectionCmd*>(other);
    return next && !m_hasFill && !next->m_hasFill && GetSelection() && next->GetSelection() &&
           *GetSelection() == *next->GetSelection();
}

void LineSelectionCmd::Merge(OCCmd* other)
{
    if (CanMerge(other))
        m_shade = static_cast<const LineSelectionCmd*>(other)->m_shade;
}

void LineSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    m_savedLines.clear();
    for (DrawObject* leaf : Leaves()) {
        m_saved.push_back(leaf->GetPenFill() ? leaf->GetPenFill()->Clone() : nullptr);
        m_savedLines.push_back(leaf->GetLineStyle() ? leaf->GetLineStyle()->Clone() : nullptr);
    }
    Redo();
}

void LineSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* leaf : Leaves()) {
        const OrvelGDI::CFill* current = leaf->GetPenFill();
        // Without apply-to-all only lines that show take the colour; a line
        // of none has no colour to shade. An object without a line colour
        // record keeps none: undo could not take one away again.
        if (!current || ((!m_applyToAll || !m_hasFill) && current->IsNone()))
            continue;
        std::unique_ptr<OrvelGDI::CFill> fill;
        if (m_hasFill) {
            fill = m_fill->Clone();
            if (!m_reference.IsRectEmpty())
                fill->Transform(O2DDblRect(leaf->GetBBox()), O2DDblRect(m_reference));
        } else {
            fill = current->Clone();
            fill->SetShade(m_shade);
        }
        leaf->SetPenFill(*fill);
    }
    NotifyViews(kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}

void LineSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const std::vector<DrawObject*> leaves = Leaves();
    for (size_t i = 0; i < leaves.size() && i < m_saved.size(); ++i) {
        if (m_saved[i] && m_savedLines[i])
            leaves[i]->RestorePenAndLine(*m_saved[i], *m_savedLines[i]);
        else if (m_saved[i])
            leaves[i]->SetPenFill(*m_saved[i]);
        leaves[i]->InvalidateBounds();
    }
    NotifyViews(kFillChanged);
    NotifyViews(CmdHint::kShowFeedback);
}
