#pragma once
// What the curve drawing tools share: the check that the page under a press
// takes new objects, and the insertion of a new curve object with the
// document's defaults for new lines, as one undo step, selected afterwards.
#include "platform/geometry/CPoint.h"

#include <string>

class KendrelView;
class O2DPolyCurve;
class PolyCurveObject;
class Spread;

namespace CurveCreation {

// False when the current layer of the spread under the paper point is hidden
// or locked (or there is no spread with a current layer); `message` then
// says so.
bool CanDrawAt(KendrelView* view, CPoint paper, std::wstring& message);
// The new object holds the curve (in the spread's coordinates, moved by
// `offset`) on the view's current layer of the spread; null when nothing
// could be inserted.
PolyCurveObject* InsertCurveObject(KendrelView* view, Spread* spread, const O2DPolyCurve& curve,
                                   CPoint offset = CPoint());

} // namespace CurveCreation
