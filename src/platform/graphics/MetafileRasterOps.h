#pragma once
// Raster operations of the metafile players as short programs of blended
// paints (internal to CMetafile). An operation's index is its result for each
// combination of pattern (0xF0), source (0xCC) and destination (0xAA) bits;
// the line and fill modes are the same functions without a source. Each step
// paints one ink in one blend mode: Multiply is AND and Lighten OR on full
// channels, Xor is XOR there, so the programs are exact for pure colours and
// the nearest smooth result between them.

#include "platform/graphics/CRenderContextStack.h"

#include <cstdint>

namespace OrvelGDI::MetafileRasterOps {

// Whole codes of the two operations the players name themselves.
inline constexpr uint32_t kSourceCopy = 0x00CC0020, kLeaveDestination = 0x00AA0029;

enum class Ink : uint8_t { Source, NotSource, Pattern, NotPattern, White, Black };

struct Step {
    Ink ink;
    BlendMode mode;
};

struct Program {
    Step steps[2];
    uint8_t count = 0;
    // False: the operation has no exact program and this is the nearest one
    // (the source copied, else the pattern, else nothing).
    bool exact = true;
    bool UsesSource() const;
};

// The program of a ternary operation's index (bits 16..23 of its code).
Program ForIndex(uint8_t index);
// The index of a line and fill mode (1 black ... 13 the pen itself ... 16
// white); an unknown mode draws with the pen as it is (0xF0).
uint8_t IndexOfMix(int mode);

} // namespace OrvelGDI::MetafileRasterOps
