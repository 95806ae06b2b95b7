#pragma once
// Format and cell-format names are the same name in any case.
#include <string>

bool FormatNamesEqual(const std::wstring& a, const std::wstring& b);
