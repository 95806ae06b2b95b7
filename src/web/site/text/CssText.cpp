#include "web/site/text/CssText.h"

#include <cmath>
#include <cstdio>

std::wstring FormatCssColour(COLORREF colour)
{
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"#%06x", ColourRefToRgb(colour));
    return buffer;
}

std::wstring FormatCssColourOrTransparent(const COLORREF* colour)
{
    return colour ? FormatCssColour(*colour) : std::wstring(L"transparent");
}

namespace {

int HexDigit(wchar_t ch)
{
    if (ch >= L'0' && ch <= L'9')
        return ch - L'0';
    if (ch >= L'a' && ch <= L'f')
        return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F')
        return ch - L'A' + 10;
    return -1;
}

// Two hex digits at `at`, or 0 when they are not both there.
unsigned ComponentAt(std::wstring_view text, size_t at)
{
    if (at + 2 > text.size())
        return 0;
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    return (high < 0 || low < 0) ? 0u : static_cast<unsigned>(high * 16 + low);
}

} // namespace

COLORREF ParseCssColour(std::wstring_view text)
{
    if (text.empty() || text[0] != L'#')
        return 0;
    return ComponentAt(text, 1) | (ComponentAt(text, 3) << 8) | (ComponentAt(text, 5) << 16);
}

std::wstring QuoteCssString(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t ch : text) {
        if (ch == L'"' || ch == L'\\' || ch == L'<' || ch == L'>' || ch == L'&' || ch < 0x20 || ch == 0x7F) {
            wchar_t buffer[16];
            // The trailing blank ends the escape whatever follows.
            std::swprintf(buffer, 16, L"\\%x ", static_cast<unsigned>(ch));
            out += buffer;
        } else {
            out += ch;
        }
    }
    out += L'"';
    return out;
}

std::wstring FormatCssPixels(double pixels)
{
    if (!std::isfinite(pixels))
        pixels = 0;
    // Integers in thousandths, so no locale ever decides the decimal mark.
    long long thousandths = std::llround(pixels * 1000.0);
    std::wstring out;
    if (thousandths < 0) {
        out += L'-';
        thousandths = -thousandths;
    }
    out += std::to_wstring(thousandths / 1000);
    long long fraction = thousandths % 1000;
    if (fraction) {
        std::wstring digits = std::to_wstring(fraction);
        digits.insert(0, 3 - digits.size(), L'0');
        while (digits.back() == L'0')
            digits.pop_back();
        out += L'.';
        out += digits;
    }
    if (out == L"-0")
        out = L"0";
    return out + L"px";
}
