#pragma once
// Small pictures for the effect tests: an antialiased ellipse, and golden
// comparison of premultiplied pictures within a tolerance.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"

namespace EffectTest {

// A w × h premultiplied BGRA picture with an opaque ellipse of the colour
// (red low) inset by `inset` pixels, edges antialiased.
OrvelGDI::CLtBitmap Ellipse(int w, int h, int inset, uint32_t colour);
// The largest channel difference between two premultiplied pictures of the
// same size (256 when the sizes differ).
int MaxDifference(const Kernel::CBaseBitmap& a, const Kernel::CBaseBitmap& b);
// Compares with tests/data/effects/<name>.png within the tolerance; writes
// the golden file instead when VT_UPDATE_GOLDEN is set. Empty when they match.
std::string CompareGolden(const OrvelGDI::CLtBitmap& picture, const std::string& name, int tolerance);

} // namespace EffectTest
