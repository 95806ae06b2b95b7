#include "commands/objects/ColourReplaceCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "platform/graphics/CColour.h"
#include "visitors/KDColourReplaceVisitor.h"

namespace {

// Undo: a replaced colour carries the tint of the colour it replaced, so it
// is matched against each new colour whatever its tint; the old colour then
// comes back with that same tint.
class UndoReplaceVisitor : public KDColourReplaceVisitor {
public:
    void AddReverse(const OrvelGDI::CColour* to, const OrvelGDI::CColour* from)
    {
        if (to && from)
            m_reverse.emplace_back(to, from);
    }
    const OrvelGDI::CColour* FindReplacement(const OrvelGDI::CColour& colour) const override
    {
        for (const auto& [to, from] : m_reverse) {
            std::unique_ptr<OrvelGDI::CColour> untinted = colour.Clone();
            untinted->SetTint(to->GetTint());
            if (untinted->IsEqual(*to))
                return from;
        }
        return m_reverse.empty() ? KDColourReplaceVisitor::FindReplacement(colour) : nullptr;
    }

private:
    std::vector<std::pair<const OrvelGDI::CColour*, const OrvelGDI::CColour*>> m_reverse;
};

} // namespace

ColourReplaceCmd::ColourReplaceCmd() = default;
ColourReplaceCmd::~ColourReplaceCmd() = default;

void ColourReplaceCmd::AddReplacement(const OrvelGDI::CColour* from, const OrvelGDI::CColour* to)
{
    m_pairs.emplace_back(from ? from->Clone() : nullptr, to ? to->Clone() : nullptr);
}

void ColourReplaceCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void ColourReplaceCmd::Replace(bool reversed)
{
    NotifyViews(CmdHint::kHideFeedback);
    if (GetSelection()) {
        UndoReplaceVisitor visitor;
        for (const auto& [from, to] : m_pairs)
            if (reversed)
                visitor.AddReverse(to.get(), from.get());
            else
                visitor.AddMapping(from.get(), to.get());
        // The walk takes a selection it may not change; the command's copy
        // stays as it is.
        Selection walked(*GetSelection());
        visitor.VisitSelection(&walked);
    }
    NotifyViews(CmdHint::kShowFeedback);
}
