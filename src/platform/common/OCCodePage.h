#pragma once
// Windows code-page numbers as the documents store them, mapped onto the
// system's character conversion.
#include <string>
#include <string_view>

class OCCodePage {
public:
    // The conversion name of a code page; 0 stands for the Western default.
    // Empty for a code page without a conversion.
    static const char* ConversionName(int codePage);
    // Whether the code page has a byte sequence for the character (65001,
    // UTF-8, holds every character that is not a lone surrogate).
    static bool Holds(int codePage, wchar_t ch);
    // Text in the code page; characters it cannot hold become '?'.
    static std::string Encode(int codePage, std::wstring_view text);
};
