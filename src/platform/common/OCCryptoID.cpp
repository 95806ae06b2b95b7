#include "platform/common/OCCryptoID.h"

#include "platform/common/OCGuid.h"

#include <algorithm>
#include <cstring>

OCCryptoID OCCryptoID::GenerateId()
{
    // A version-4 identifier: its version bits make it never null.
    const OCGuid guid = OCGuid::Create();
    Bytes b{};
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(guid.Data1 >> (24 - 8 * i));
    b[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    b[5] = static_cast<std::uint8_t>(guid.Data2);
    b[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    b[7] = static_cast<std::uint8_t>(guid.Data3);
    std::memcpy(b.data() + 8, guid.Data4, 8);
    return OCCryptoID(b);
}

OCCryptoID OCCryptoID::FromDWORD(std::uint32_t value)
{
    Bytes b{};
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return OCCryptoID(b);
}

OCCryptoID OCCryptoID::GetDefaultCatId()
{
    // Not a version-4 id and not a small legacy number, so it meets neither.
    static constexpr Bytes kDefault = {0x0D, 0xEF, 0xA0, 0x17, 0xCA, 0x7E, 0x60, 0x12,
                                       0x00, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5, 0x06, 0x17};
    return OCCryptoID(kDefault);
}

bool OCCryptoID::IsNull() const
{
    return std::all_of(m_bytes.begin(), m_bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::uint32_t OCCryptoID::AsDWORD() const
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(m_bytes[i]) << (8 * i);
    return value;
}

std::wstring OCCryptoID::AsString() const
{
    static constexpr wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring text(kSize * 2, L'0');
    for (std::size_t i = 0; i < kSize; ++i) {
        text[2 * i] = digits[m_bytes[i] >> 4];
        text[2 * i + 1] = digits[m_bytes[i] & 0x0F];
    }
    return text;
}

bool OCCryptoID::FromString(std::wstring_view text, OCCryptoID& id)
{
    if (text.size() != kSize * 2)
        return false;
    auto hex = [](wchar_t c) {
        if (c >= L'0' && c <= L'9') return c - L'0';
        if (c >= L'a' && c <= L'f') return c - L'a' + 10;
        if (c >= L'A' && c <= L'F') return c - L'A' + 10;
        return -1;
    };
    Bytes b{};
    for (std::size_t i = 0; i < kSize; ++i) {
        const int hi = hex(text[2 * i]), lo = hex(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        b[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    id = OCCryptoID(b);
    return true;
}

std::size_t std::hash<OCCryptoID>::operator()(const OCCryptoID& id) const noexcept
{
    // The bytes are random (or a small legacy number): FNV-1a spreads both.
    std::size_t h = 1469598103934665603ull;
    for (std::uint8_t b : id.GetBytes())
        h = (h ^ b) * 1099511628211ull;
    return h;
}
