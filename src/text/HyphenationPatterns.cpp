#include "text/HyphenationPatterns.h"

#include "platform/common/OCStringConv.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Pattern files larger than this are not pattern files.
constexpr size_t kMaxFileSize = 16u << 20;

std::u32string Decode(const std::string& line, bool utf8)
{
    std::u32string out;
    if (utf8) {
        for (wchar_t c : OCFromUtf8(line))
            out += char32_t(c);
    } else {
        for (unsigned char c : line)
            out += char32_t(c);  // ISO 8859-1 maps each byte to its code point
    }
    return out;
}

} // namespace

bool HyphenationPatterns::Load(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in.good() || in.eof() ? LoadFromText(bytes.str()) : false;
}

size_t HyphenationPatterns::GetPatternCount() const
{
    size_t count = 0;
    for (const Level& level : m_levels)
        count += level.patterns.size();
    return count;
}

bool HyphenationPatterns::LoadFromText(const std::string& bytes)
{
    m_levels.assign(1, Level());
    std::istringstream in(bytes);
    std::string line;
    bool first = true;
    bool utf8 = true;
    const auto number = [&](size_t from) { return std::max(1, std::min(20, std::atoi(line.c_str() + from))); };
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (first) {
            first = false;
            // The code set of the file: UTF-8 or one of the ISO 8859 sets.
            if (line.rfind("ISO8859", 0) == 0 || line.rfind("ISO-8859", 0) == 0 || line.rfind("UTF-8", 0) == 0) {
                utf8 = line.rfind("UTF-8", 0) == 0;
                continue;
            }
        }
        if (line.empty() || line[0] == '%' || line[0] == '#')
            continue;
        if (line.rfind("LEFTHYPHENMIN", 0) == 0)
            m_leftMin = number(13);
        else if (line.rfind("RIGHTHYPHENMIN", 0) == 0)
            m_rightMin = number(14);
        else if (line.rfind("COMPOUNDLEFTHYPHENMIN", 0) == 0)
            m_compoundLeftMin = number(21);
        else if (line.rfind("COMPOUNDRIGHTHYPHENMIN", 0) == 0)
            m_compoundRightMin = number(22);
        else if (line.rfind("NEXTLEVEL", 0) == 0) {
            if (m_levels.size() == 2)
                break;  // no file has more than two
            m_levels.emplace_back();
        } else if (line.rfind("NOHYPHEN", 0) != 0) {
            // Non-standard patterns ("ab1c/a=b,1,2") keep only their standard part.
            const std::u32string pattern = Decode(line.substr(0, line.find('/')), utf8);
            if (!pattern.empty())
                m_levels.back().AddPattern(pattern);
        }
    }
    return GetPatternCount() > 0;
}

bool HyphenationPatterns::Level::AddPattern(const std::u32string& line)
{
    std::u32string letters;
    std::vector<uint8_t> values(1, 0);
    for (char32_t c : line) {
        if (c >= U'0' && c <= U'9') {
            values.back() = uint8_t(c - U'0');
        } else if (c == U' ' || c == U'\t') {
            return false;
        } else {
            letters += char32_t(u_tolower(UChar32(c)));
            values.push_back(0);
        }
    }
    if (letters.empty() || letters.size() > kMaxPatternLength)
        return false;
    longest = std::max(longest, letters.size());
    patterns[letters] = std::move(values);
    return true;
}

std::vector<size_t> HyphenationPatterns::Level::Hyphenate(const std::u32string& word, int left, int right) const
{
    std::vector<size_t> breaks;
    const size_t n = word.size();
    if (n < size_t(left + right) || patterns.empty())
        return breaks;
    const std::u32string dotted = U"." + word + U".";
    // points[i]: the value before dotted[i].
    std::vector<uint8_t> points(dotted.size() + 1, 0);
    for (size_t start = 0; start < dotted.size(); ++start)
        for (size_t length = 1; length <= longest && start + length <= dotted.size(); ++length) {
            auto it = patterns.find(dotted.substr(start, length));
            if (it == patterns.end())
                continue;
            for (size_t k = 0; k < it->second.size(); ++k)
                points[start + k] = std::max(points[start + k], it->second[k]);
        }
    // A break after word letter i (1-based) is the value before dotted[i + 1].
    for (size_t i = size_t(left); i + size_t(right) <= n; ++i)
        if (points[i + 1] % 2 == 1)
            breaks.push_back(i);
    return breaks;
}

std::vector<size_t> HyphenationPatterns::Hyphenate(const std::u32string& word) const
{
    if (m_levels.empty())
        return {};
    std::u32string lower;
    for (char32_t c : word)
        lower += char32_t(u_tolower(UChar32(c)));
    if (m_levels.size() == 1)
        return m_levels[0].Hyphenate(lower, m_leftMin, m_rightMin);
    // The parts of a compound word, then the breaks inside each part.
    std::vector<size_t> bounds = m_levels[0].Hyphenate(lower, m_compoundLeftMin, m_compoundRightMin);
    std::vector<size_t> breaks;
    size_t start = 0;
    bounds.push_back(lower.size());
    for (size_t end : bounds) {
        for (size_t at : m_levels[1].Hyphenate(lower.substr(start, end - start), m_leftMin, m_rightMin))
            breaks.push_back(start + at);
        if (end < lower.size())
            breaks.push_back(end);
        start = end;
    }
    return breaks;
}
