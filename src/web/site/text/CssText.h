#pragma once
// Colours and strings as CSS writes them. Numbers always in the C locale.
#include <cstdint>
#include <string>
#include <string_view>

using COLORREF = uint32_t;

// 0x00BBGGRR to 0xRRGGBB.
inline uint32_t ColourRefToRgb(COLORREF colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
std::wstring FormatCssColour(COLORREF colour);
// "transparent" without a colour.
std::wstring FormatCssColourOrTransparent(const COLORREF* colour);
// "#rrggbb" back to a colour; components that do not parse are 0.
COLORREF ParseCssColour(std::wstring_view text);
// A CSS string literal in double quotes: quotes, backslashes, line ends and
// '<' are written as CSS escapes, so the text cannot end the rule or the
// style element.
std::wstring QuoteCssString(std::wstring_view text);
// A length in pixels with at most three decimals, C locale ("12.5px").
std::wstring FormatCssPixels(double pixels);
