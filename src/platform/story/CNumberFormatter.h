#pragma once
// Numbers written in the text engine's number styles (page numbers, list
// numbers): decimal, Roman and letter forms, with optional leading zeros.
#include <string>

namespace Story {

namespace NumberFormat {
enum Type : int {
    kArabic = 0,
    kUpperRoman = 1,
    kLowerRoman = 2,
    kUpperLetter = 3,
    kLowerLetter = 4,
    kTypeCount
};
// The names under which a style is stored, closed by an empty entry.
extern const wchar_t* const kTypeNames[];
} // namespace NumberFormat

class CNumberFormatter {
public:
    // Roman forms above 3999 and numbers below 1 in the Roman and letter
    // forms fall back to decimal. Letters run A..Z, AA..ZZ, AAA.. (a
    // spreadsheet-column order). padDigits pads decimal numbers with zeros.
    static std::wstring Get(int type, int number, int padDigits = 0);
};

} // namespace Story
