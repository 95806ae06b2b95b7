#include "document/records/TextEncoder.h"

#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <vector>

namespace {

constexpr uint32_t kDelta = 0x9e3779b9;

// The published bidirectional routine: n > 1 enciphers, n < -1 deciphers.
void Btea(uint32_t* v, int n, const uint32_t key[4])
{
    auto mx = [&](uint32_t y, uint32_t z, uint32_t sum, unsigned p, unsigned e) {
        return (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)));
    };
    uint32_t y, z, sum;
    unsigned p, rounds, e;
    if (n > 1) {
        rounds = 6 + 52 / n;
        sum = 0;
        z = v[n - 1];
        do {
            sum += kDelta;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                z = v[p] += mx(y, z, sum, p, e);
            }
            y = v[0];
            z = v[n - 1] += mx(y, z, sum, p, e);
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        sum = rounds * kDelta;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = n - 1; p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= mx(y, z, sum, p, e);
            }
            z = v[n - 1];
            y = v[0] -= mx(y, z, sum, p, e);
            sum -= kDelta;
        } while (--rounds);
    }
}

std::u16string ToUtf16(const std::wstring& text)
{
    std::u16string out;
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

} // namespace

void EncodeTextHex(std::wstring& text, const std::string& key)
{
    std::u16string units = ToUtf16(text);
    while (units.size() % 4 != 0)
        units.push_back(u' ');
    std::string paddedKey = key;
    while (paddedKey.size() % 4 != 0)
        paddedKey.push_back(' ');
    uint8_t keyBytes[16] = {};
    for (size_t i = 0; i < 16 && i < paddedKey.size(); ++i)
        keyBytes[i] = static_cast<uint8_t>(paddedKey[i]);
    uint32_t k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = keyBytes[4 * i] | keyBytes[4 * i + 1] << 8 | keyBytes[4 * i + 2] << 16 |
               static_cast<uint32_t>(keyBytes[4 * i + 3]) << 24;

    // Two UTF-16 units to a little-endian word.
    std::vector<uint32_t> words(units.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint32_t>(units[2 * i]) | static_cast<uint32_t>(units[2 * i + 1]) << 16;
    if (words.size() >= 2)
        Btea(words.data(), static_cast<int>(words.size()), k);

    std::wstring hex;
    hex.reserve(words.size() * 8);
    for (uint32_t w : words)
        for (int b = 0; b < 4; ++b) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", (w >> (8 * b)) & 0xFF);
            hex += static_cast<wchar_t>(digits[0]);
            hex += static_cast<wchar_t>(digits[1]);
        }
    text = hex;
}

namespace {
// The value of the run of digits at s (saturating), and the run's end.
long long ReadNumber(const wchar_t*& s)
{
    long long value = 0;
    for (; *s && std::iswdigit(*s); ++s)
        value = value > (1LL << 56) ? value : value * 10 + (*s - L'0');
    return value;
}
} // namespace

int NaturalCompare(const wchar_t* a, const wchar_t* b)
{
    if (!a || !b)
        return 0;
    while (true) {
        if (!*a)
            return *b ? -1 : 0;
        if (!*b)
            return 1;
        const bool da = std::iswdigit(*a), db = std::iswdigit(*b);
        if (da && !db)
            return -1;
        if (!da && db)
            return 1;
        if (da) {
            const long long va = ReadNumber(a), vb = ReadNumber(b);
            if (va != vb)
                return va < vb ? -1 : 1;
            continue;
        }
        const wint_t ca = std::towlower(*a), cb = std::towlower(*b);
        if (ca != cb)
            return ca > cb ? 1 : -1;
        ++a;
        ++b;
    }
}
