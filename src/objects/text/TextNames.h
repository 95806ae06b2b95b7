#pragma once
// The names text objects give themselves: a string of the table filled
// printf-style with whole numbers (%d) and texts (%s, or %.Ns cut to N
// characters), values taken in order.
#include <initializer_list>
#include <string>
#include <variant>

namespace TextNames {

using Value = std::variant<int, std::wstring>;

// The string of the table, or the fallback when the table lacks it, filled in.
std::wstring Format(unsigned id, const wchar_t* fallback, std::initializer_list<Value> values);
// The same with the format given.
std::wstring FormatText(const std::wstring& format, std::initializer_list<Value> values);

} // namespace TextNames
