#pragma once
#include <cstdint>

// An integer extent in document units.
struct CSize {
  int32_t cx = 0;
  int32_t cy = 0;

  constexpr CSize() = default;
  constexpr CSize(int32_t w, int32_t h) : cx(w), cy(h) {}

  constexpr CSize operator+(CSize o) const { return {cx + o.cx, cy + o.cy}; }
  constexpr CSize operator-(CSize o) const { return {cx - o.cx, cy - o.cy}; }
  constexpr bool operator==(const CSize&) const = default;
};
