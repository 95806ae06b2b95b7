#pragma once
// Small helpers the object commands share.
#include <vector>

class DrawObject;
class Selection;
class Spread;

// The selected objects, whole or by part, in selection order; nulls left out.
std::vector<DrawObject*> SelectedObjects(const Selection& selection);
// The leaves under the selected objects: an object with children stands
// for its children, recursively, in child order.
std::vector<DrawObject*> SelectedLeaves(const Selection& selection);
// Those of them that no other selected object contains: a container moves
// its children with it, so they are moved once.
std::vector<DrawObject*> OutermostSelected(const Selection& selection);
// The spreads of the selected objects, in the order they first appear.
std::vector<Spread*> SelectedSpreads(const Selection& selection);
Spread* SpreadOf(DrawObject* object);

class ObjectPositions;
// Puts the snapshots back, then lets each object rebuild what it derives
// from its size (a library shape's outline): a snapshot restores the size
// but not what a class made from it.
void ApplyPositions(ObjectPositions& positions);
class SelectionCmd;
// Undo or redo of a command that moved its selection: the present places go
// into `capture` in full (a merged command's objects may have moved further
// than its first run captured), `apply` is put back, and the views hide and
// show their feedback around it and redo the text wrap.
void SwapSelectionPositions(const SelectionCmd& command, ObjectPositions& capture, ObjectPositions& apply);
// The cached boxes of the object and of every container above it are out
// of date (a child came or went).
void InvalidateBoxesUpwards(DrawObject* object);
// The wrap outlines follow the objects' new places: a change of the
// transform alone leaves them where they were.
void UpdateWrapOutlines(const Selection& selection);
