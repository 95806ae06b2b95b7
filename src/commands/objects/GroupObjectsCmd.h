#pragma once
// Puts the selected objects of each spread into a new group, keeping their
// stacking order whatever order they were selected in. Undo and redo move
// the same group and member objects in and out, so names and identities stay.
#include "commands/SelectionCmd.h"
#include "commands/objects/TreeMoves.h"
#include "document/ObjectPositions.h"

#include <map>
#include <memory>

class GroupObject;
class Spread;

class GroupObjectsCmd : public SelectionCmd {
public:
    GroupObjectsCmd() = default;
    ~GroupObjectsCmd() override;

    std::wstring GetDescription(int) const override { return L"Group Objects"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    // Made on first need and reused by every redo.
    virtual GroupObject* GetGroupForSpread(Spread* spread);

private:
    std::map<Spread*, GroupObject*> m_groups; // owned while m_held
    ObjectPositions m_objectPositions;
    TreeMoves m_moves;
    bool m_held = true; // a group not yet in the tree is ours
};
