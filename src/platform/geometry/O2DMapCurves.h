#pragma once
#include <vector>

class O2DPolyCurve;
class O2DPolyPolygon;

// Puts curves back into a polygon that came out of a boolean operation on
// flattened curves: every run of the polygon that follows one source segment
// becomes that segment's piece again, so an arc stays an arc.
class O2DMapCurves {
 public:
  // curves[k] are the source curves and polygons[k] their flattened forms
  // (the lists must be parallel); `clipped` is the polygon to map. The result
  // gets one closed sub-curve per contour: pieces of source segments where
  // the contour runs within `tolerance` of them, straight lines elsewhere.
  // Answers 0 on success and non-zero when the inputs do not fit together
  // (the result is then empty).
  static int MapExpandedCurves(const std::vector<O2DPolyCurve>& curves, const std::vector<O2DPolyPolygon>& polygons,
                               const O2DPolyPolygon& clipped, O2DPolyCurve& result, double tolerance);
};
