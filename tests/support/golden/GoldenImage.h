#pragma once
// Compares a drawn picture with a golden PNG in the test data folder, each
// channel within a tolerance. With VT_UPDATE_GOLDEN set in the environment the
// golden is (re)written instead, to be looked at before it is committed.

#include "platform/graphics/CAlphaBitmapRC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vt::test {

// Antialiased edges may differ by a step or two between pixman builds.
constexpr int kGoldenTolerance = 2;

// A picture cleared white on which one pixel is `unitsPerPixel` document units.
std::unique_ptr<OrvelGDI::CAlphaBitmapRC> MakeWhiteRC(int width, int height, double unitsPerPixel = 1000);

// Paints the picture in vertical stripes of yellow and cyan, `stripe` pixels
// wide, so that what is drawn over it shows how much of the background it lets through.
void PaintStripes(OrvelGDI::CAlphaBitmapRC& rc, int stripe = 8);

// The golden is tests/data/<folder>/<name>.png.
testing::AssertionResult MatchesGolden(OrvelGDI::CAlphaBitmapRC& rc, const std::string& folder,
                                       const std::string& name, int tolerance);

// The same in the graphics folder.
testing::AssertionResult MatchesGolden(OrvelGDI::CAlphaBitmapRC& rc, const std::string& name,
                                       int tolerance = kGoldenTolerance);

} // namespace vt::test
