#include "commands/objects/LineStyleSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleNone.h"

using namespace OrvelGDI;

namespace {
// Every property bit of the line style's mask.
constexpr unsigned kAllLineBits = kLineWeight | kLineBehindFill | kLineStartEnd | kLineFinishEnd | kLineJoin |
                                  kLinePattern | kLineScaleWithObject | kLineInternalEnds | kLineEndScale | kLineCap |
                                  kLineAlignment;

ObStyleAttBools LineAttributes()
{
    // Pen fill, pen transparency and the eleven parts of the line style.
    ObStyleAttBools ids;
    ids.Add(3);
    ids.Add(4);
    for (uint32_t id = 51; id <= 61; ++id)
        ids.Add(id);
    return ids;
}

bool Shows(const CFill* fill) { return fill && !fill->IsNone(); }
} // namespace

LineStyleSelectionCmd::LineStyleSelectionCmd(const CLineStyle& style, const CFill* penFill, unsigned mask,
                                             const CRect* reference, bool applyToAll)
    : m_mask(mask), m_style(style.Clone()), m_penFill(penFill ? penFill->Clone() : nullptr),
      m_reference(reference && style.IsScaleWithObject() ? *reference : CRect()), m_applyToAll(applyToAll),
      m_styles(LineAttributes())
{
}

LineStyleSelectionCmd::~LineStyleSelectionCmd() = default;

std::unique_ptr<CLineStyle> LineStyleSelectionCmd::MergeLineStyle(const CLineStyle& style, unsigned mask,
                                                                  const CLineStyle& current, const CLineStyle* previous)
{
    if (mask & kLinePattern) {
        // The new kind, keeping the object's properties outside the mask; a
        // width of none is no width to keep.
        unsigned keep = ~mask & kAllLineBits & ~kLinePattern;
        if (current.GetWidth() <= 0)
            keep &= ~kLineWeight;
        return CLineStyle::SetMasked(style, current, keep);
    }
    if ((mask & kLineWeight) && style.GetWidth() == 0)
        return std::make_unique<CLineStyleNone>();
    // A line switched off comes back with its last visible style.
    const bool revive = (mask & kLineWeight) && style.GetWidth() > 0 && current.IsNone() && previous;
    return CLineStyle::SetMasked(revive ? *previous : current, style, mask & kAllLineBits & ~kLinePattern);
}

std::vector<DrawObject*> LineStyleSelectionCmd::Leaves() const
{
    return GetSelection() ? SelectedLeaves(*GetSelection()) : std::vector<DrawObject*>();
}

bool LineStyleSelectionCmd::CanMerge(const OCCmd* other) const
{
    const auto* next = dynamic_cast<const LineStyleSelectionCmd*>(other);
    return next && m_mask == kLineWeight && next->m_mask == kLineWeight && GetSelection() && next->GetSelection() &&
           *GetSelection() == *next->GetSelection();
}

void LineStyleSelectionCmd::Merge(OCCmd* other)
{
    if (!CanMerge(other))
        return;
    const auto* next = static_cast<const LineStyleSelectionCmd*>(other);
    m_style = next->m_style->Clone();
    m_penFill = next->m_penFill ? next->m_penFill->Clone() : nullptr;
}

void LineStyleSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_savedLines.clear();
    m_savedFills.clear();
    for (DrawObject* leaf : Leaves()) {
        m_savedLines.push_back(leaf->GetLineStyle() ? leaf->GetLineStyle()->Clone() : nullptr);
        m_savedFills.push_back(leaf->GetPenFill() ? leaf->GetPenFill()->Clone() : nullptr);
    }
    m_styles.Detach(*GetSelection(), true);
    Redo();
}

bool LineStyleSelectionCmd::Takes(const DrawObject& leaf) const
{
    // An object without a line record keeps none: undo could not take one
    // away again. Without apply-to-all only lines that show change.
    if (!leaf.GetLineStyle() || !leaf.GetPenFill())
        return false;
    return m_applyToAll || (!leaf.GetLineStyle()->IsNone() && !leaf.GetPenFill()->IsNone());
}

void LineStyleSelectionCmd::ApplyTo(DrawObject& leaf) const
{
    std::unique_ptr<CLineStyle> line =
        MergeLineStyle(*m_style, m_mask, *leaf.GetLineStyle(), leaf.GetRememberedLineStyle());
    if (m_style->IsScaleWithObject() && !m_reference.IsRectEmpty() && (m_mask & kLineWeight)) {
        const CRect box = leaf.GetBBox();
        const O2DLtScale scale(m_reference.Width() ? double(box.Width()) / m_reference.Width() : 1,
                               m_reference.Height() ? double(box.Height()) / m_reference.Height() : 1);
        std::unique_ptr<CLineStyle> scaled = m_style->Clone();
        scaled->Transform(scale);
        line->SetWidth(scaled->GetWidth());
    }
    leaf.SetLineStyle(*line);
    if (!m_penFill || !(m_mask & (kPenFill | kPenShade)))
        return;
    std::unique_ptr<CFill> pen;
    if (m_mask & kPenFill) {
        pen = m_penFill->Clone();
        if (!(m_mask & kPenShade))
            pen->SetShade(leaf.GetPenFill()->GetShade());
    } else {
        pen = leaf.GetPenFill()->Clone();
        pen->SetShade(m_penFill->GetShade());
    }
    leaf.SetPenFill(*pen);
}

void LineStyleSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* leaf : Leaves())
        if (Takes(*leaf)) {
            ApplyTo(*leaf);
            leaf->InvalidateBounds();
        }
    m_styles.Detach(*GetSelection(), false);
    NotifyViews(CmdHint::kShowFeedback);
    if (ChangesWrap())
        NotifyViews(CmdHint::kWrapChanged);
}

void LineStyleSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const std::vector<DrawObject*> leaves = Leaves();
    for (size_t i = 0; i < leaves.size() && i < m_savedLines.size(); ++i) {
        // Line and colour together, exactly: setting either alone would
        // bring back the other's remembered value.
        if (m_savedLines[i] && m_savedFills[i]) {
            leaves[i]->RestorePenAndLine(*m_savedFills[i], *m_savedLines[i]);
            leaves[i]->InvalidateBounds();
        }
    }
    m_styles.Restore(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
    if (ChangesWrap())
        NotifyViews(CmdHint::kWrapChanged);
}

bool LineStyleSelectionCmd::ChangesWrap() const
{
    const long width = static_cast<long>(m_style->GetWidth());
    for (size_t i = 0; i < m_savedLines.size(); ++i) {
        const long had = m_savedLines[i] ? static_cast<long>(m_savedLines[i]->GetWidth()) : 0;
        if (had != width || Shows(m_penFill.get()) != Shows(m_savedFills[i].get()))
            return true;
    }
    return false;
}
