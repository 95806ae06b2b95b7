#pragma once
// The identity of an object's style as the archive record carries it: a
// 16-byte identifier, null when every byte is zero. Old records hold a 32-bit
// number, which becomes the first four bytes.
#include <array>
#include <cstdint>

class CArchive;

struct DrawObjectStyleKey {
    std::array<uint8_t, 16> bytes{};

    bool IsNull() const;
    void Serialize(CArchive& ar);
    void SerializeFromDWORD(CArchive& ar);
    bool operator==(const DrawObjectStyleKey&) const = default;
};
