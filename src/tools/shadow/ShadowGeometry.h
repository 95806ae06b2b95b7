#pragma once
// Where the shadow tool's nodes stand for a shadow's settings, and the
// settings a node's place gives. All points are in the object's own
// coordinates; `bounds` is the object's own box. Lengths in the settings
// count units of 750 document units (a pixel at 96 dots per inch).
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"

class DropShadowParams;

namespace ShadowGeometry {

constexpr double kUnit = 750;
// Shadow kinds: -1 none, 0 from the centre by distance and angle, 1 to 4
// skewed from the middle of the left, right, top or bottom edge.
enum Kind : int { kNone = -1, kCentre = 0, kLeft = 1, kRight = 2, kTop = 3, kBottom = 4 };

// Any other kind leaves `current`.
O2DDblPoint LockPoint(const CRect& bounds, int kind, O2DDblPoint current);
O2DDblPoint EndPoint(const CRect& bounds, int kind, O2DDblPoint lock, const DropShadowParams& params);
// The settings that put the end node at `end`.
void FromEndPoint(const CRect& bounds, int kind, O2DDblPoint lock, O2DDblPoint end, DropShadowParams& params);
// The settings a newly chosen kind starts with.
void Defaults(const CRect& bounds, int kind, DropShadowParams& params);
// The opacity node slides from 10 to 90 per cent of the way to the end
// node; the blur node stands on an arm at right angles to that line.
O2DDblPoint OpacityPoint(O2DDblPoint lock, O2DDblPoint end, const DropShadowParams& params);
O2DDblPoint BlurPoint(O2DDblPoint lock, O2DDblPoint end, const DropShadowParams& params);
// The opacity a dragged opacity node gives; false (unchanged) with the end
// node on the lock node.
bool OpacityFromPoint(O2DDblPoint lock, O2DDblPoint end, O2DDblPoint point, DropShadowParams& params);
// Blur from the distance off the line; none on the line's other side, at most 200.
void BlurFromPoint(O2DDblPoint lock, O2DDblPoint end, O2DDblPoint point, DropShadowParams& params);
// The point turned about the lock point onto the nearest 15-degree direction.
O2DDblPoint SnapDirection(O2DDblPoint lock, O2DDblPoint point);

} // namespace ShadowGeometry
