#include "web/export/engine/HtmlListMarker.h"

#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "web/site/text/HtmlListStyles.h"

#include <cwctype>
#include <optional>

namespace {

// The bullets that a CSS list style draws: discs, squares and circles.
int BulletStyle(const std::wstring& bullet)
{
    if (bullet.size() != 1)
        return 0;
    switch (bullet[0]) {
    case 0x2022:
    case 0x25CF: return 1;
    case 0x25A0:
    case 0x25AA: return 2;
    case 0x25CB:
    case 0x25E6: return 3;
    default: return 0;
    }
}

std::optional<int> ParseDecimal(const std::wstring& text)
{
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<int> ParseRoman(const std::wstring& text)
{
    int value = 0;
    int previous = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        int digit = 0;
        switch (std::towupper(*it)) {
        case L'I': digit = 1; break;
        case L'V': digit = 5; break;
        case L'X': digit = 10; break;
        case L'L': digit = 50; break;
        case L'C': digit = 100; break;
        case L'D': digit = 500; break;
        case L'M': digit = 1000; break;
        default: return std::nullopt;
        }
        value += digit < previous ? -digit : digit;
        previous = std::max(previous, digit);
    }
    return value;
}

// A, B, ... Z, AA, AB, ...
std::optional<int> ParseLetters(const std::wstring& text)
{
    long long value = 0;
    for (wchar_t c : text) {
        const wchar_t upper = std::towupper(c);
        if (upper < L'A' || upper > L'Z' || value > 100000)
            return std::nullopt;
        value = value * 26 + (upper - L'A' + 1);
    }
    return static_cast<int>(value);
}

} // namespace

HtmlListMarker HtmlListMarker::For(const Story::CParaAtts& para, const std::wstring& marker)
{
    HtmlListMarker out;
    if (para.listType == Story::CParaAtts::kBulletList) {
        if (marker == para.listBullet && (out.style = BulletStyle(marker)) != 0)
            out.kind = kBullet;
        return out;
    }
    // Browsers end every such number with '.'.
    if (para.listType != Story::CParaAtts::kNumberedList || para.listSuffix != L"." || marker.size() < 2 ||
        marker.back() != L'.')
        return out;
    const std::wstring number = marker.substr(0, marker.size() - 1);
    std::optional<int> value;
    switch (para.listNumbers) {
    case Story::NumberFormat::kArabic: value = ParseDecimal(number); break;
    case Story::NumberFormat::kUpperRoman:
    case Story::NumberFormat::kLowerRoman: value = ParseRoman(number); break;
    case Story::NumberFormat::kUpperLetter:
    case Story::NumberFormat::kLowerLetter: value = ParseLetters(number); break;
    default: break;
    }
    // Only a number the list style writes the same way (numbers the engine
    // writes in decimal for want of a form fall back here).
    if (!value || Story::CNumberFormatter::Get(para.listNumbers, *value) != number)
        return out;
    HtmlListDescription list;
    list.kind = HtmlListDescription::kNumbered;
    list.numberFormat = para.listNumbers;
    out.style = GetListStyleType(list);
    out.value = *value;
    out.kind = kNumbered;
    return out;
}
