#pragma once
// Small formatters of published text.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// "%02d %s %04d %02d:%02d:%02d GMT" of the value as given (no zone change).
std::wstring FormatHttpDate(const std::tm& time);
// Tokens between any of the delimiters; empty tokens are skipped.
void SplitString(std::wstring_view text, std::wstring_view delimiters, std::vector<std::wstring>& out);
int JpegQualityFromPercent(int value, bool invert);
const wchar_t* GetGenericFontFamilyName(int kind);
const wchar_t* GetGenericFontFamilySample(int kind);
// The languages a site may declare, each once, then null.
const wchar_t* const* GetSiteLanguageCodes();
