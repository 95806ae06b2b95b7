#pragma once
// Locks or unlocks the selected objects; undo gives each its former state.
#include "commands/SelectionCmd.h"

#include <vector>

class LockObjectsCmd : public SelectionCmd {
public:
    explicit LockObjectsCmd(bool lock) : m_lock(lock) {}
    std::wstring GetDescription(int) const override { return m_lock ? L"Lock" : L"Unlock"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    bool m_lock;
    std::vector<bool> m_former;
};

// Placed first in a step: hides the selection feedback on redo and shows it
// again on undo, around the step's other commands.
class HideCmd : public SelectionCmd {
public:
    HideCmd() = default;
    explicit HideCmd(const Selection& selection) : SelectionCmd(selection) {}
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
};

// Placed last in a step: the mirror of HideCmd.
class ShowCmd : public SelectionCmd {
public:
    ShowCmd() = default;
    explicit ShowCmd(const Selection& selection) : SelectionCmd(selection) {}
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
};
