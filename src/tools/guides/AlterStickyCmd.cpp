#include "tools/guides/AlterStickyCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

AlterStickyCmd::AlterStickyCmd(int mode, uint8_t stuckMask, uint8_t lyingMask)
    : m_mode(mode), m_stuckMask(stuckMask), m_lyingMask(lyingMask)
{
}

uint8_t AlterStickyCmd::Altered(uint8_t set, uint8_t mask) const
{
    switch (m_mode) {
    case kClear:
        return set & uint8_t(~mask);
    case kSet:
        return set | mask;
    default:
        return set ^ mask;
    }
}

std::vector<AlterStickyCmd::State> AlterStickyCmd::Capture() const
{
    std::vector<State> states;
    if (const Selection* selection = GetSelection())
        for (const Selection::Entry& e : selection->GetEntries())
            states.push_back({e.object, e.object->GetPossStickiness(), e.object->GetStickiness()});
    return states;
}

void AlterStickyCmd::Apply(const std::vector<State>& states)
{
    for (const State& s : states) {
        s.object->SetPossStickiness(s.stuck);
        s.object->SetStickiness(s.lying);
    }
}

void AlterStickyCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    NotifyViews(CmdHint::kHideFeedback);
    m_before = Capture();
    for (const State& s : m_before) {
        s.object->SetPossStickiness(Altered(s.stuck, m_stuckMask));
        s.object->SetStickiness(Altered(s.lying, m_lyingMask));
    }
    NotifyViews(CmdHint::kShowFeedback);
}

void AlterStickyCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    m_after = Capture();
    Apply(m_before);
    NotifyViews(CmdHint::kShowFeedback);
}

void AlterStickyCmd::Redo()
{
    NotifyViews(CmdHint::kHideFeedback);
    m_before = Capture();
    Apply(m_after);
    NotifyViews(CmdHint::kShowFeedback);
}
