#pragma once
#include "platform/geometry/O2DGeometry.h"

class O2DPolyCurve;
class O2DPolyPolygon;

// Polygon booleans and offsets.
class O2DShapeMan {
 public:
  // Boolean operations, numbered as the callers pass them.
  enum ClipOp { kDifference = 0, kIntersection = 1, kXor = 2, kUnion = 3 };
  enum JoinStyle { kJoinMiter = 0, kJoinRound = 1, kJoinBevel = 2 };
  enum CapStyle { kCapButt = 0, kCapRound = 1, kCapSquare = 2 };

  // out := a op b, reading both inputs with the even-odd rule. Answers 1 on
  // success and 0 on failure (an unknown operation, or coordinates the
  // clipper rejects); out is replaced either way.
  static int GpcPolygonClip(const O2DPolyPolygon& a, const O2DPolyPolygon& b, O2DPolyPolygon& out, int op);
  // The same on curves: both are flattened within `tolerance` and the result
  // comes back as closed curves of straight segments.
  static int GpcPolycurveClip(const O2DPolyCurve& a, const O2DPolyCurve& b, O2DPolyCurve& out, int op,
                              double tolerance = 1);
  // The union of all contours of one set under the given fill rule: the
  // outline of what a fill of it covers.
  static bool Union(const O2DPolyPolygon& in, O2DPolyPolygon& out, int fillMode = O2DGeometry::kWinding);

  // The outline round everything a closed freehand path encloses: its
  // self-crossings resolved (non-zero rule) and its holes dropped, so a
  // lasso that loops over itself still selects the whole area it went round.
  // False (out empty) when the path encloses no area.
  static bool CreateConcaveHull(const O2DPolyPolygon& path, O2DPolyPolygon& out);

  // Grows (delta > 0) or shrinks the filled region of closed polygons.
  static bool OffsetPolygons(const O2DPolyPolygon& in, O2DPolyPolygon& out, double delta, int join = kJoinMiter,
                             double miterLimit = 2.0);
  // The filled outline of a stroke of the given width along the contours.
  static bool StrokeOutline(const O2DPolyPolygon& in, bool closed, double width, O2DPolyPolygon& out,
                            int join = kJoinMiter, int cap = kCapButt, double miterLimit = 2.0);
};
