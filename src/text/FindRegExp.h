#pragma once
// The find pattern language: single characters, sets ("[a-z]", "[!0-9]"),
// "." for any character, "^" codes for special characters, character
// classes, positions (paragraph and word starts and ends) and glyphs that
// are not characters (breaks, fields, notes, index marks, objects), "\" to
// take a character as it is, and "*" / "+" to repeat the element before.
// There is no alternation, grouping or anchoring. A pattern compiles into
// a list of elements that run side by side over a story's glyphs; the
// longest match from a start wins.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStory;
} // namespace Story

class FindRegExp {
public:
    enum Kind { kCharacter = 0, kSet = 1, kPunctuation = 2, kWhiteSpace = 3, kPosition = 4, kGlyph = 5 };
    struct Element {
        Kind kind = kCharacter;
        wchar_t code = 0;                                 // kCharacter; kGlyph of the glyph-index kind
        int positionMask = 0;                             // kPosition: FindGlyphs::PositionFlag bits
        int glyphKind = 0;                                // kGlyph: FindGlyphs::Kind
        std::vector<std::pair<wchar_t, wchar_t>> ranges;  // kSet, inclusive
        bool negated = false;
        bool repeat = false;
        bool active = false;
        bool next = false;
    };

    // False, with the message for the user, on a pattern that does not
    // compile (the elements are then not to be used). An empty pattern is
    // an empty list.
    bool Compile(std::wstring_view pattern, std::wstring* error = nullptr);
    // Runs the pattern from start over the glyphs before limit; true with
    // the end of the longest match. Null changes ask for no format.
    bool Match(const Story::CStory& story, size_t start, size_t limit, const Story::CGlyphAttsDelta* glyphFormat,
               const Story::CParaAttsDelta* paraFormat, bool matchCase, bool wholeWord, size_t& end);
    // Empty, or only paragraph-start and word positions: its matches take no glyph.
    bool IsPositionOnly() const;
    const std::vector<Element>& GetElements() const { return m_elements; }

    // The character a "^" letter stands for; 0 when the letter is not special.
    static wchar_t MapSpecialCharacter(wchar_t letter);
    // "U+" (or "G+") and four hexadecimal digits at text[at], the letter
    // included; false when malformed.
    static bool ParseUnicodeCode(std::wstring_view text, size_t at, wchar_t& code);

private:
    bool Advance();
    bool CompareCharacter(const Element& element, wchar_t c, bool matchCase) const;

    std::vector<Element> m_elements;
};
