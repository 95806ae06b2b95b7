#pragma once
// The shapes a stroke takes at its ends and corners.

#include <cstdint>

namespace OrvelGDI {

enum class LineCap : uint8_t { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin : uint8_t { Miter = 0, Round = 1, Bevel = 2 };

} // namespace OrvelGDI
