#pragma once
// The characters of the basic plane a font has, as ordered ranges, for the
// symbol grid: nothing below the space, no C1 controls or surrogates,
// nothing past U+FFFD.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class FontCoverage {
public:
    using Range = std::pair<char16_t, char16_t>; // first, last

    FontCoverage() = default;
    // Ranges in order; normalised as above.
    explicit FontCoverage(const std::vector<Range>& ranges);
    static FontCoverage FromPredicate(const std::function<bool(char32_t)>& has);
    // The installed font fontconfig gives for the face.
    static FontCoverage ForFace(const std::wstring& face);

    const std::vector<Range>& GetRanges() const { return m_ranges; }
    int Count() const { return m_count; }
    // 0 past the end.
    char16_t CharAt(int index) const;
    // The code's index; between ranges the next range's first, beyond all
    // ranges the last index.
    int IndexOf(char16_t code) const;
    int CountInBlock(int block) const;

private:
    std::vector<Range> m_ranges;
    int m_count = 0;
};
