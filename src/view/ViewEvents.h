#pragma once
// Mouse, key and drop values the view and its tools exchange.
#include <cstdint>

namespace ViewEvent {
// Mouse flags.
constexpr uint32_t kLButton = 0x0001;
constexpr uint32_t kRButton = 0x0002;
constexpr uint32_t kShift = 0x0004;
constexpr uint32_t kControl = 0x0008;
constexpr uint32_t kMButton = 0x0010;
constexpr uint32_t kAlt = 0x0020;
// Drop effects.
constexpr int kDropNone = 0;
constexpr int kDropCopy = 1;
constexpr int kDropMove = 2;
constexpr int kDropLink = 4;
// The view's own timer, never handed to a tool.
constexpr int kActivateTimer = 1000;
} // namespace ViewEvent
