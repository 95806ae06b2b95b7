#include "platform/geometry/O2DScanlinePolygonFill.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/O2DPolyPolygon.h"

namespace {

// The inside spans (even-odd) of the row at y, as sorted start, end pairs.
void Spans(const O2DPolyPolygon& region, double y, std::vector<double>& xs) {
  xs.clear();
  for (size_t i = 0; i < region.GetPolygonCount(); ++i) {
    const CPoint* p = region.GetPoints(i);
    const size_t n = region.GetPointCount(i);
    for (size_t k = 0; k < n; ++k) {
      const CPoint a = p[k], b = p[(k + 1) % n];
      // Half-open in y, so a vertex on the row counts once.
      if ((a.y <= y) != (b.y <= y)) xs.push_back(a.x + (y - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
    }
  }
  std::sort(xs.begin(), xs.end());
}

bool Within(const std::vector<double>& xs, double from, double to) {
  for (size_t k = 0; k + 1 < xs.size(); k += 2) {
    if (xs[k] <= from && to <= xs[k + 1]) return true;
  }
  return false;
}

}  // namespace

void O2DScanlinePolygonFill::BlockFillPolygon(const O2DPolyPolygon& region, int32_t blockSize, int32_t gap,
                                              std::vector<CRect>& blocks) {
  blocks.clear();
  if (blockSize < 1 || gap < 0 || region.IsEmpty()) return;
  const CRect box = region.GetBBox();
  const int64_t pitch = int64_t(blockSize) + gap;
  std::vector<double> upper, lower;
  for (int64_t top = box.top; top + blockSize <= box.bottom; top += pitch) {
    // A block must lie inside along its top and its bottom row.
    Spans(region, top + 0.5, upper);
    Spans(region, top + blockSize - 0.5, lower);
    for (int64_t x = box.left; x + blockSize <= box.right; x += pitch) {
      const double from = double(x), to = double(x + blockSize);
      if (Within(upper, from, to) && Within(lower, from, to)) {
        blocks.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(top), static_cast<int32_t>(x + blockSize),
                            static_cast<int32_t>(top + blockSize));
      }
    }
  }
}
