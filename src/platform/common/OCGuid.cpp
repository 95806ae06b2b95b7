#include "platform/common/OCGuid.h"

#include "platform/common/OCRandom.h"

#include <cstring>

namespace {

void Bytes(const OCGuid& g, unsigned char out[16])
{
    out[0] = static_cast<unsigned char>(g.Data1 >> 24);
    out[1] = static_cast<unsigned char>(g.Data1 >> 16);
    out[2] = static_cast<unsigned char>(g.Data1 >> 8);
    out[3] = static_cast<unsigned char>(g.Data1);
    out[4] = static_cast<unsigned char>(g.Data2 >> 8);
    out[5] = static_cast<unsigned char>(g.Data2);
    out[6] = static_cast<unsigned char>(g.Data3 >> 8);
    out[7] = static_cast<unsigned char>(g.Data3);
    std::memcpy(out + 8, g.Data4, 8);
}

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

} // namespace

OCGuid OCGuid::Create()
{
    unsigned char b[16];
    OCFillRandom(b, sizeof b);
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // variant 1
    OCGuid g;
    g.Data1 = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
    g.Data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
    g.Data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
    std::memcpy(g.Data4, b + 8, 8);
    return g;
}

bool OCGuid::IsNull() const
{
    return *this == OCGuid{};
}

std::wstring OCGuid::ToString(bool withBraces) const
{
    std::wstring text;
    StringFromGuid(*this, text, withBraces);
    return text;
}

bool operator==(const OCGuid& a, const OCGuid& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 && std::memcmp(a.Data4, b.Data4, 8) == 0;
}

bool operator<(const OCGuid& a, const OCGuid& b)
{
    unsigned char x[16], y[16];
    Bytes(a, x);
    Bytes(b, y);
    return std::memcmp(x, y, 16) < 0;
}

bool StringFromGuid(const OCGuid& guid, std::wstring& text, bool withBraces)
{
    static const wchar_t hex[] = L"0123456789ABCDEF";
    unsigned char b[16];
    Bytes(guid, b);
    text.clear();
    text.reserve(38);
    if (withBraces)
        text.push_back(L'{');
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back(L'-');
        text.push_back(hex[b[i] >> 4]);
        text.push_back(hex[b[i] & 0xF]);
    }
    if (withBraces)
        text.push_back(L'}');
    return true;
}

bool GuidFromString(std::wstring_view text, OCGuid& guid)
{
    if (text.size() == 38) {
        if (text.front() != L'{' || text.back() != L'}')
            return false;
        text = text.substr(1, 36);
    }
    if (text.size() != 36)
        return false;
    unsigned char b[16];
    size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
            if (text[pos] != L'-')
                return false;
            ++pos;
        }
        const int hi = HexValue(text[pos]), lo = HexValue(text[pos + 1]);
        if (hi < 0 || lo < 0)
            return false;
        b[i] = static_cast<unsigned char>(hi << 4 | lo);
        pos += 2;
    }
    guid.Data1 = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
    guid.Data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
    guid.Data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
    std::memcpy(guid.Data4, b + 8, 8);
    return true;
}

std::size_t std::hash<OCGuid>::operator()(const OCGuid& g) const noexcept
{
    std::uint64_t lo, hi;
    unsigned char b[16];
    Bytes(g, b);
    std::memcpy(&lo, b, 8);
    std::memcpy(&hi, b + 8, 8);
    return static_cast<std::size_t>(lo ^ (hi * 0x9E3779B97F4A7C15ull));
}
