#pragma once
#include <algorithm>
#include <cstdint>

// One adjustment of a library shape: a whole-number value between a minimum
// and a maximum, and the side of the shape's box along which its handle runs
// (0 left, 1 top, 2 right, 3 bottom).
struct O2DQuickShapeParam {
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t value = 0;
  int32_t edge = 1;

  // Keeps the value within the range.
  void SetValue(int32_t v) { value = std::clamp(v, minimum, std::max(minimum, maximum)); }
  bool operator==(const O2DQuickShapeParam&) const = default;
};
