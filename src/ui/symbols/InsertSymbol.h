#pragma once
// One symbol to insert: a character code (0 for a bare glyph), a glyph
// index (-1 none) and the font's face name.
#include <optional>
#include <string>

struct InsertSymbol {
    char16_t code = 0;
    int glyph = -1;
    std::wstring face;

    bool operator==(const InsertSymbol&) const = default;
    bool IsEmpty() const { return code == 0 && glyph < 0; }
    // "U+%04X" of the code, or "G+%04X" of the glyph index for a bare glyph.
    std::wstring GetCodeText() const;

    // A code typed into the dialog: "U+hex" is a character, "G+hex" a
    // glyph, bare hex either as the grid's mode says (case ignored). None
    // when unreadable or above FFFF.
    struct Typed {
        bool glyph = false;
        unsigned value = 0;
    };
    static std::optional<Typed> ParseCodeText(const std::wstring& text, bool glyphMode);
};

// The character's Unicode name ("LATIN SMALL LETTER E WITH ACUTE"), empty
// when it has none.
std::wstring UnicodeCharName(char16_t code);
