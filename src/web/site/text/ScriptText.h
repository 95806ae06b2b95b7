#pragma once
// Text written inside scripts: string literals and identifiers. Literals never
// contain "</" or the line separators, so a user's text cannot close the
// script element or break the statement it stands in.
#include <string>
#include <string_view>

// In apostrophes; apostrophes, CR and LF escaped.
std::wstring QuoteJsString(std::wstring_view text);
// As QuoteJsString, with backslashes and double quotes escaped first.
std::wstring QuoteJsStringFull(std::wstring_view text);
// In double quotes; backslash, double quote escaped and '+' as "%2B".
std::wstring QuoteJsStringDouble(std::wstring_view text);
std::wstring WrapInScriptTag(std::wstring_view code);
inline const wchar_t* BoolToJs(bool flag) { return flag ? L"true" : L"false"; }
bool IsValidJsIdentifier(std::wstring_view text);
