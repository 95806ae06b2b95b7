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
