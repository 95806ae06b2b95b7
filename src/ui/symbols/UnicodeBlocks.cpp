#include "ui/symbols/UnicodeBlocks.h"

namespace {

constexpr UnicodeBlock kBlocks[] = {
    {0x0020, 0x007E, L"Basic Latin"},
    {0x00A0, 0x00FF, L"Latin-1 Supplement"},
    {0x0100, 0x017F, L"Latin Extended-A"},
    {0x0180, 0x024F, L"Latin Extended-B"},
    {0x0250, 0x02AF, L"IPA Extensions"},
    {0x02B0, 0x02FF, L"Spacing Modifier Letters"},
    {0x0300, 0x036F, L"Combining Diacritical Marks"},
    {0x0370, 0x03FF, L"Basic Greek"},
    {0x0400, 0x04FF, L"Cyrillic"},
    {0x0530, 0x058F, L"Armenian"},
    {0x0590, 0x05FF, L"Basic Hebrew"},
    {0x0600, 0x06FF, L"Basic Arabic"},
    {0x0700, 0x074F, L"Syriac"},
    {0x0780, 0x07BF, L"Thaana"},
    {0x0900, 0x097F, L"Devanagari"},
    {0x0980, 0x09FF, L"Bengali"},
    {0x0A00, 0x0A7F, L"Gurmukhi"},
    {0x0A80, 0x0AFF, L"Gujarati"},
    {0x0B00, 0x0B7F, L"Oriya"},
    {0x0B80, 0x0BFF, L"Tamil"},
    {0x0C00, 0x0C7F, L"Telugu"},
    {0x0C80, 0x0CFF, L"Kannada"},
    {0x0D00, 0x0D7F, L"Malayalam"},
    {0x0D80, 0x0DFF, L"Sinhala"},
    {0x0E00, 0x0E7F, L"Thai"},
    {0x0E80, 0x0EFF, L"Lao"},
    {0x0F00, 0x0FCF, L"Tibetan"},
    {0x1000, 0x109F, L"Myanmar"},
    {0x10A0, 0x10FF, L"Basic Georgian"},
    {0x1100, 0x11FF, L"Hangul Jamo"},
    {0x1200, 0x12BF, L"Ethiopic"},
    {0x13A0, 0x13FF, L"Cherokee"},
    {0x1400, 0x14DF, L"Canadian Aboriginal Syllabics"},
    {0x1680, 0x169F, L"Ogham"},
    {0x16A0, 0x16FF, L"Runic"},
    {0x1780, 0x17FF, L"Khmer"},
    {0x1800, 0x18AF, L"Mongolian"},
    {0x1E00, 0x1EFF, L"Latin Extended Additional"},
    {0x1F00, 0x1FFF, L"Greek Extended"},
    {0x2000, 0x206F, L"General Punctuation"},
    {0x2070, 0x209F, L"Subscripts and Superscripts"},
    {0x20A0, 0x20CF, L"Currency Symbols"},
    {0x20D0, 0x20FF, L"Combining Diacritical Marks for Symbols"},
    {0x2100, 0x214F, L"Letter-like Symbols"},
    {0x2150, 0x218F, L"Number Forms"},
    {0x2190, 0x21FF, L"Arrows"},
    {0x2200, 0x22FF, L"Mathematical Operators"},
    {0x2300, 0x23FF, L"Miscellaneous Technical"},
    {0x2400, 0x243F, L"Control Pictures"},
    {0x2440, 0x245F, L"Optical Character Recognition"},
    {0x2460, 0x24FF, L"Enclosed Alphanumerics"},
    {0x2500, 0x257F, L"Box Drawing"},
    {0x2580, 0x259F, L"Block Elements"},
    {0x25A0, 0x25FF, L"Geometric Shapes"},
    {0x2600, 0x26FF, L"Miscellaneous Symbols"},
    {0x2700, 0x27BF, L"Dingbats"},
    {0x2800, 0x28FF, L"Braille"},
    {0x2E80, 0x2EFF, L"CJK Radicals Supplement"},
    {0x2F00, 0x2FDF, L"Kangxi Radicals"},
    {0x2FF0, 0x2FFF, L"Ideographic Description"},
    {0x3000, 0x303F, L"CJK Symbols and Punctuation"},
    {0x3040, 0x309F, L"Hiragana"},
    {0x30A0, 0x30FF, L"Katakana"},
    {0x3100, 0x312F, L"Bopomofo"},
    {0x31A0, 0x31BF, L"Extended Bopomofo"},
    {0x3130, 0x318F, L"Hangul Compatibility Jamo"},
    {0x3190, 0x319F, L"CJK Miscellaneous"},
    {0x3200, 0x32FF, L"Enclosed CJK Letters and Months"},
    {0x3300, 0x33FF, L"CJK Compatibility"},
    {0x3400, 0x4DBF, L"CJK Unified Ideograph Extension A"},
    {0x4E00, 0x9FFF, L"CJK Unified Ideographs"},
    {0xA000, 0xA48C, L"Yi, Yi Radicals"},
    {0xAC00, 0xD7A3, L"Hangul"},
    {0xD800, 0xDFFF, L"Surrogates. Note that setting this bit implies that there is at least one codepoint beyond the Basic Multilingual Plane that is supported by this font."},
    {0xE000, 0xF8FF, L"Private Use Area"},
    {0xF900, 0xFAFF, L"CJK Compatibility Ideographs"},
    {0xFB00, 0xFB4F, L"Alphabetic Presentation Forms"},
    {0xFB50, 0xFDFF, L"Arabic Presentation Forms-A"},
    {0xFE20, 0xFE2F, L"Combining Half Marks"},
    {0xFE30, 0xFE4F, L"CJK Compatibility Forms"},
    {0xFE50, 0xFE6F, L"Small Form Variants"},
    {0xFE70, 0xFEFE, L"Arabic Presentation Forms-B"},
    {0xFF00, 0xFFEF, L"Halfwidth and Fullwidth Forms"},
    {0xFFF0, 0xFFFD, L"Specials"},
};

} // namespace

std::span<const UnicodeBlock> UnicodeBlocks::All() { return kBlocks; }

const wchar_t* UnicodeBlocks::Name(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kBlocks)) ? kBlocks[index].name : L"All characters";
}

char16_t UnicodeBlocks::First(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kBlocks)) ? kBlocks[index].first : 0;
}

int UnicodeBlocks::Find(char16_t code)
{
    for (size_t i = 0; i < std::size(kBlocks); ++i)
        if (code >= kBlocks[i].first && code <= kBlocks[i].last)
            return static_cast<int>(i);
    return -1;
}
