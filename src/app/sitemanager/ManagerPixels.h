#pragma once
// A page size typed in pixels, as the page tabs take it: an in-place edit
// refuses text that does not start with a number above 0 and clamps the
// rest to 10 to 72000; the footer edits accept only that range.
#include <cstdint>
#include <string>

namespace ManagerPixels {

constexpr int32_t kMin = 10;
constexpr int32_t kMax = 72000;
// Document units in a pixel.
constexpr int32_t kUnitsPerPixel = 750;

bool ParseInPlace(const std::wstring& text, int32_t& value);
bool ParseFooter(const std::wstring& text, int32_t& value);

} // namespace ManagerPixels
