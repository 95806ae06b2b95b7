#pragma once
// "Reorder Objects": objects dragged in the object browser dropped onto a
// layer (they go on top of it), into a group (on top of its members), next
// to a member of a group (directly below it, into that group) or next to
// another object (directly behind it). Objects leaving a group keep their
// place on the page; a group left with fewer than two members dissolves,
// and so does each enclosing group left so. Undo puts every object and
// group back exactly.
#include "commands/DocumentCmd.h"
#include "commands/objects/TreeMoves.h"
#include "document/ObjectPositions.h"
#include "document/Selection.h"

#include <vector>

class DrawObject;
class GroupObject;

class ReorderObjectsCmd : public DocumentCmd {
public:
    // intoGroup: a group as the target takes the objects as members.
    ReorderObjectsCmd(DrawObject* target, const Selection& dragged, bool intoGroup);
    ~ReorderObjectsCmd() override;

    std::wstring GetDescription(int) const override { return L"Reorder Objects"; }
    void Do() override { Redo(); }
    void Undo() override;
    void Redo() override;

private:
    bool CanDrop() const;
    GroupObject* TargetGroup() const;
    void Place(const std::vector<DrawObject*>& objects);
    void Hint(int hint) const;

    DrawObject* m_target; // not owned
    Selection m_dragged;
    bool m_intoGroup;
    ObjectPositions m_positions;
    TreeMoves m_moves;
    std::vector<GroupObject*> m_dissolved; // out of the tree while done; owned then
    bool m_done = false;
};
