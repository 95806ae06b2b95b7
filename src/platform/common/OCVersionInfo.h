#pragma once
// The program's version values: the one place that names the product, its
// maker and its version. Resource strings refer to them as "%=Key%".

#include <string>
#include <string_view>

// The value of a version key ("ProductName", "MajorVersion", ...), or null
// when the program has no such key.
const std::wstring* OCGetVersionValue(std::wstring_view key);
// The value of a version key, empty when the program has no such key.
std::wstring OCVersionValue(std::wstring_view key);
