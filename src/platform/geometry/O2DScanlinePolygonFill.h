#pragma once
#include <cstdint>
#include <vector>

#include "platform/geometry/CRect.h"

class O2DPolyPolygon;

// Scan-line fills of polygon regions.
class O2DScanlinePolygonFill {
 public:
  // Covers the region (even-odd rule) with square blocks of `blockSize` on a
  // grid of pitch blockSize + gap from the region's top left; a block is
  // kept when its top and bottom rows lie inside the region over its whole
  // width (so no block reaches into a hole at a straight edge). Blocks come
  // row by row, left to right. Nothing for a block size below 1 or a negative gap.
  static void BlockFillPolygon(const O2DPolyPolygon& region, int32_t blockSize, int32_t gap, std::vector<CRect>& blocks);
};
