#pragma once
// Plane geometry of the fill editors, in the object's own coordinates.
#include "platform/geometry/O2DDblPoint.h"

namespace FillGeometry {

// The point turned by `radians` about `centre`.
O2DDblPoint RotateAbout(O2DDblPoint point, double radians, O2DDblPoint centre);
// The angle from direction u to direction v, in radians (-pi..pi).
double AngleBetween(O2DDblPoint u, O2DDblPoint v);
// The direction from `about` rounded to a multiple of `stepDegrees`; the
// length of the projection onto the rounded direction is kept.
O2DDblPoint ConstrainAngle(O2DDblPoint about, O2DDblPoint point, double stepDegrees);
// The foot of the point on the segment a-b, as the fraction of the way from a (unclamped).
double ProjectOnSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point);
// The distance from the point to the segment a-b.
double DistanceToSegment(O2DDblPoint a, O2DDblPoint b, O2DDblPoint point);

} // namespace FillGeometry
