#pragma once
// Liang's pattern hyphenation over a language's pattern file as Debian
// ships them ("hyph_en_US.dic": a code-set line, optional LEFTHYPHENMIN and
// RIGHTHYPHENMIN lines, then one pattern a line such as ".ach4" or "4b1r").
// The values between letters of every pattern that fits the word are laid
// over one another, the highest winning; an odd value allows a break. Files
// of two levels (split by NEXTLEVEL) first break compound words into their
// parts with the first level, then each part with the second.
// Files are read with care: a line too long or a pattern that does not
// read is skipped, and a file that holds no pattern does not load.

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

class HyphenationPatterns {
public:
    static constexpr size_t kMaxPatternLength = 64;

    bool Load(const std::filesystem::path& path);
    // The same from the file's bytes.
    bool LoadFromText(const std::string& bytes);
    size_t GetPatternCount() const;
    int GetLeftMin() const { return m_leftMin; }
    int GetRightMin() const { return m_rightMin; }

    // The offsets inside the word after which it may break (after the first
    // letter is 1), keeping the minimum letters on each side.
    std::vector<size_t> Hyphenate(const std::u32string& word) const;

private:
    struct Level {
        std::unordered_map<std::u32string, std::vector<uint8_t>> patterns;
        size_t longest = 0;
        bool AddPattern(const std::u32string& line);
        // Breaks of a lower-case word, keeping left and right letters on each side.
        std::vector<size_t> Hyphenate(const std::u32string& word, int left, int right) const;
    };

    std::vector<Level> m_levels;
    int m_leftMin = 2;
    int m_rightMin = 3;
    int m_compoundLeftMin = 2;
    int m_compoundRightMin = 2;
};
