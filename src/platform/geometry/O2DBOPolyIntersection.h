#pragma once

class O2DPolyPolygon;

// How two regions lie relative to each other.
class O2DBOPolyIntersection {
 public:
  // True when an edge of `a` meets an edge of `b` (touching counts).
  // crossings receives how many edge pairs meet. When no edges meet,
  // containsB is 1 when b lies inside a (else 0) and containsA is 1 when a
  // lies inside b; both are 0 when the edges meet. Empty regions never meet.
  static bool DoesIntersect(const O2DPolyPolygon& a, const O2DPolyPolygon& b, int* crossings = nullptr,
                            int* containsB = nullptr, int* containsA = nullptr);
};
