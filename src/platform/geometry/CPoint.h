#pragma once
#include <cstdint>

// An integer point in document units (1/72000 inch).
struct CPoint {
  int32_t x = 0;
  int32_t y = 0;

  constexpr CPoint() = default;
  constexpr CPoint(int32_t px, int32_t py) : x(px), y(py) {}

  constexpr void Offset(int32_t dx, int32_t dy) { x += dx; y += dy; }
  constexpr void SetPoint(int32_t px, int32_t py) { x = px; y = py; }

  constexpr CPoint operator+(CPoint o) const { return {x + o.x, y + o.y}; }
  constexpr CPoint operator-(CPoint o) const { return {x - o.x, y - o.y}; }
  constexpr CPoint operator-() const { return {-x, -y}; }
  constexpr CPoint& operator+=(CPoint o) { x += o.x; y += o.y; return *this; }
  constexpr CPoint& operator-=(CPoint o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const CPoint&) const = default;
};
