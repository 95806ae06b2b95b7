#pragma once
// 8-bit text of metafile records, decoded by the character set of the font
// it is drawn in (internal to CMetafile): Western, Central European,
// Cyrillic, Greek and the other single-byte sets, and the double-byte sets
// of Japanese, Chinese and Korean fonts, through ICU.

#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

namespace OrvelGDI {

class MetafileText {
public:
    // The font's character-set number as the files store it.
    static constexpr uint8_t kAnsi = 0, kDefault = 1, kSymbol = 2;

    // The characters of `bytes`. `dx` holds one spacing per byte (or is
    // empty); on return one per character, a double-byte character taking
    // the sum of its two. Bytes a set cannot decode show as U+FFFD; the
    // symbol set keeps each byte as its code.
    static std::wstring Decode(std::string_view bytes, uint8_t charset, std::vector<double>& dx);
};

} // namespace OrvelGDI
