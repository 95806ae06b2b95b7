#pragma once
// The edges of an object that can lie on a ruler guide, as the flags of its
// saved "PossStickiness" (stuck: follows the guide) and "Stickiness" (lies
// on it without following) sets.
#include <cstdint>

namespace GuideEdge {

constexpr uint8_t kTop = 1;
constexpr uint8_t kBottom = 2;
constexpr uint8_t kLeft = 4;
constexpr uint8_t kRight = 8;
constexpr uint8_t kCentreY = 16; // on a horizontal guide
constexpr uint8_t kCentreX = 32; // on a vertical guide

} // namespace GuideEdge
