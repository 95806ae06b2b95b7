#include "commands/objects/BorderEdgesCmd.h"

#include "attributes/Border.h"
#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

void BorderEdgesCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (const Selection::Entry& e : GetSelection()->GetEntries()) {
        const Border* border = e.object ? e.object->GetBorder() : nullptr;
        m_saved.push_back(border ? std::optional<uint32_t>(border->GetStyle()) : std::nullopt);
    }
    Redo();
}

void BorderEdgesCmd::Redo()
{
    std::vector<std::optional<uint32_t>> flags;
    for (const std::optional<uint32_t>& old : m_saved)
        flags.push_back(old ? std::optional<uint32_t>((*old & ~m_mask) | m_bits) : std::nullopt);
    Apply(flags);
}

void BorderEdgesCmd::Undo()
{
    Apply(m_saved);
}

void BorderEdgesCmd::Apply(const std::vector<std::optional<uint32_t>>& flags)
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const auto& entries = GetSelection()->GetEntries();
    for (size_t i = 0; i < entries.size() && i < flags.size(); ++i) {
        DrawObject* o = entries[i].object;
        if (!o || !flags[i] || !o->GetBorder())
            continue;
        std::unique_ptr<Border> border = o->GetBorder()->Clone();
        border->SetStyle(*flags[i]);
        o->SetBorder(border.get());
        o->Invalidate();
    }
    NotifyViews(CmdHint::kShowFeedback);
}
