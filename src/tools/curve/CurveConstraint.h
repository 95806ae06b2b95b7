#pragma once
// What Shift does to a dragged curve point: keeps its direction from a
// reference point on a multiple of 15 degrees, or on the line from a node
// to one of its neighbours.
#include "platform/geometry/CPoint.h"

#include <initializer_list>

namespace CurveConstraint {

// The direction from `about` rounded to 15 degrees; the length of the
// projection onto the rounded direction is kept.
void ConstrainAngle(CPoint about, CPoint& point);
// The point projected onto the line through `node` nearest in angle among
// those towards the given neighbours; a node drag (`onNode`) also accepts
// the perpendiculars, so a node slides square to its segments too.
void ConstrainToDirections(CPoint node, std::initializer_list<CPoint> neighbours, bool onNode, CPoint& point);

} // namespace CurveConstraint
