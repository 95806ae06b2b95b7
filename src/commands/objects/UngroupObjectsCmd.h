#pragma once
// Dissolves the selected groups into their members, which keep their place
// on the page; other selected objects are left alone.
#include "commands/SelectionCmd.h"
#include "commands/objects/TreeMoves.h"
#include "document/ObjectPositions.h"

#include <vector>

class GroupObject;

class UngroupObjectsCmd : public SelectionCmd {
public:
    UngroupObjectsCmd() = default;
    ~UngroupObjectsCmd() override;

    std::wstring GetDescription(int) const override { return L"Ungroup Objects"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    std::vector<GroupObject*> m_groups; // owned while out of the tree
    ObjectPositions m_positions;
    TreeMoves m_moves;
    bool m_inTree = true;
};
