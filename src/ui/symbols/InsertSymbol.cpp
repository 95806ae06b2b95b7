#include "ui/symbols/InsertSymbol.h"

#include <unicode/uchar.h>

#include <cwchar>
#include <cwctype>

std::wstring InsertSymbol::GetCodeText() const
{
    wchar_t text[16];
    if (code != 0)
        std::swprintf(text, std::size(text), L"U+%04X", static_cast<unsigned>(code));
    else
        std::swprintf(text, std::size(text), L"G+%04X", static_cast<unsigned>(glyph < 0 ? 0 : glyph));
    return text;
}

std::optional<InsertSymbol::Typed> InsertSymbol::ParseCodeText(const std::wstring& text, bool glyphMode)
{
    std::wstring upper;
    for (wchar_t c : text)
        if (!std::iswspace(static_cast<wint_t>(c)))
            upper += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    Typed typed;
    typed.glyph = glyphMode;
    std::wstring digits = upper;
    if (upper.size() > 2 && upper[1] == L'+' && (upper[0] == L'U' || upper[0] == L'G')) {
        typed.glyph = upper[0] == L'G';
        digits = upper.substr(2);
    }
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    for (wchar_t c : digits) {
        const int digit = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        typed.value = typed.value * 16 + static_cast<unsigned>(digit);
    }
    if (typed.value > 0xFFFF)
        return std::nullopt;
    return typed;
}

std::wstring UnicodeCharName(char16_t code)
{
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(code, U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::wstring(name, name + length);
}
