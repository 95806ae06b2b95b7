#pragma once
// Small helpers the object commands share.
#include <vector>

class DrawObject;
class Selection;
class Spread;

// The selected objects, whole or by part, in selection order; nulls left out.
std::vector<DrawObject*> SelectedObjects(const Selection& selection);
// Those of them that no other selected object contains: a container moves
// its children with it, so they are moved once.
std::vector<DrawObject*> OutermostSelected(const Selection& selection);
// The spreads of the selected objects, in the order they first appear.
std::vector<Spread*> SelectedSpreads(const Selection& selection);
Spread* SpreadOf(DrawObject* object);
