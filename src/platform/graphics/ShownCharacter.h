#pragma once
// Characters that text output refuses: cairo treats a surrogate or a
// noncharacter as malformed text and puts the whole context into an error
// state, so nothing after it would be drawn. They are shown as U+FFFD.

#include "platform/common/OCStringConv.h"

#include <string>
#include <string_view>

namespace OrvelGDI {

inline wchar_t ShownCharacter(char32_t c)
{
    const bool surrogate = c >= 0xD800 && c < 0xE000;
    const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return surrogate || nonCharacter || c > 0x10FFFF ? L'\uFFFD' : wchar_t(c);
}

// UTF-8 for text output, with every refused character replaced.
inline std::string ShownUtf8(std::wstring_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (ShownCharacter(char32_t(text[i])) != text[i]) {
            std::wstring shown(text);
            for (size_t j = i; j < shown.size(); ++j)
                shown[j] = ShownCharacter(char32_t(shown[j]));
            return OCToUtf8(shown);
        }
    }
    return OCToUtf8(text);
}

} // namespace OrvelGDI
