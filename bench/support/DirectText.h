#pragma once
// The text frame the page-drawing benchmarks place: two columns of 60 random
// words at 6 points, with its glyph runs as direct drawing steps.

#include "support/DirectPage.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Frame;

std::wstring BenchWords(std::mt19937& rng, int count);

// A composed frame at (x, y), 400 x 300 points; its runs are appended to `steps`.
std::unique_ptr<Frame> MakeBenchFrame(std::mt19937& rng, int32_t x, int32_t y, std::vector<DirectStep>& steps);
