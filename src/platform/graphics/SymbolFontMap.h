#pragma once
// Text in the symbol fonts of the older office systems (Symbol, Wingdings 1
// to 3, Webdings) stores 8-bit codes that name the font's own pictures, not
// letters. Mapped to the Unicode characters they show, the text draws the
// same pictures in the fonts that are installed here.

#include <string>
#include <string_view>

namespace OrvelGDI {

namespace SymbolFontTables {
extern const char32_t kSymbol[224];
extern const char32_t kWingdings[224];
extern const char32_t kWingdings2[224];
extern const char32_t kWingdings3[224];
extern const char32_t kWebdings[224];
} // namespace SymbolFontTables

class SymbolFontMap {
public:
    // The table of a face name (any case), or null for other faces.
    static const char32_t* TableOf(std::wstring_view face);
    // Codes 32 to 255, and the same codes in the private-use range from
    // U+F020 that wide text gives them, become what they show; other
    // characters, and codes without an equivalent, stay as they are.
    static std::wstring Map(const char32_t* table, std::wstring_view text);
};

} // namespace OrvelGDI
