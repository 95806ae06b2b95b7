#pragma once
#include <cstdint>
#include <numbers>

// An angle in hundredths of a degree.
struct OCAngle {
  int32_t hundredths = 0;

  constexpr OCAngle() = default;
  constexpr explicit OCAngle(int32_t h) : hundredths(h) {}

  constexpr double Radians() const { return hundredths * (std::numbers::pi / 18000.0); }
  constexpr bool operator==(const OCAngle&) const = default;
};
