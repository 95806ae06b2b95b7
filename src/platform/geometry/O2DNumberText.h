#pragma once
// Numbers as text for property forms: C locale whatever the user's locale,
// shortest form that reads back to the same double.
#include <string>
#include <string_view>

namespace O2DNumberText {

std::wstring Format(const double* values, int count);
// Exactly `count` finite numbers separated by spaces; false otherwise.
bool Parse(std::wstring_view text, double* values, int count);

}  // namespace O2DNumberText
