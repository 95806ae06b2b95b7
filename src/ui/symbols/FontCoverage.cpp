#include "ui/symbols/FontCoverage.h"

#include "platform/story/CFontCatalog.h"
#include "ui/symbols/UnicodeBlocks.h"

#include <algorithm>

namespace {

constexpr char32_t kFirst = 0x20, kLast = 0xFFFD;

bool Excluded(char32_t c) { return (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF); }

} // namespace

FontCoverage::FontCoverage(const std::vector<Range>& ranges)
{
    for (const Range& range : ranges) {
        char32_t first = std::max<char32_t>(range.first, kFirst);
        const char32_t last = std::min<char32_t>(range.second, kLast);
        // Split around what the grid never shows.
        for (char32_t c = first; c <= last + 1; ++c) {
            if (c <= last && !Excluded(c))
                continue;
            if (c > first)
                m_ranges.emplace_back(static_cast<char16_t>(first), static_cast<char16_t>(c - 1));
            first = c + 1;
        }
    }
    for (const Range& range : m_ranges)
        m_count += range.second - range.first + 1;
}

FontCoverage FontCoverage::FromPredicate(const std::function<bool(char32_t)>& has)
{
    std::vector<Range> ranges;
    for (char32_t c = kFirst; c <= kLast; ++c) {
        if (Excluded(c) || !has(c))
            continue;
        if (!ranges.empty() && ranges.back().second + 1u == c)
            ranges.back().second = static_cast<char16_t>(c);
        else
            ranges.emplace_back(static_cast<char16_t>(c), static_cast<char16_t>(c));
    }
    return FontCoverage(ranges);
}

FontCoverage FontCoverage::ForFace(const std::wstring& face)
{
    const Story::CFont* font = Story::CFontCatalog::Shared().Get(face, false, false);
    if (!font)
        return {};
    return FromPredicate([font](char32_t c) { return font->Covers(c); });
}

char16_t FontCoverage::CharAt(int index) const
{
    if (index < 0)
        return 0;
    for (const Range& range : m_ranges) {
        const int size = range.second - range.first + 1;
        if (index < size)
            return static_cast<char16_t>(range.first + index);
        index -= size;
    }
    return 0;
}

int FontCoverage::IndexOf(char16_t code) const
{
    int index = 0;
    for (const Range& range : m_ranges) {
        if (code <= range.second)
            return index + std::max(0, code - range.first);
        index += range.second - range.first + 1;
    }
    return m_count - 1;
}

int FontCoverage::CountInBlock(int block) const
{
    if (block < 0)
        return m_count;
    const UnicodeBlock& b = UnicodeBlocks::All()[static_cast<size_t>(block)];
    int count = 0;
    for (const Range& range : m_ranges) {
        const int first = std::max<int>(range.first, b.first), last = std::min<int>(range.second, b.last);
        if (first <= last)
            count += last - first + 1;
    }
    return count;
}
