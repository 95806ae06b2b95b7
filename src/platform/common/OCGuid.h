#pragma once
// A 128-bit globally unique identifier in the usual layout (32-bit, two
// 16-bit fields, eight bytes) and its text form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct OCGuid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    // A new random identifier (version 4, from the system's random source).
    static OCGuid Create();
    bool IsNull() const;
    // Upper-case hexadecimal, in braces unless told otherwise.
    std::wstring ToString(bool withBraces = true) const;

    friend bool operator==(const OCGuid& a, const OCGuid& b);
    friend bool operator!=(const OCGuid& a, const OCGuid& b) { return !(a == b); }
    friend bool operator<(const OCGuid& a, const OCGuid& b);
};

// Writes the text form into `text`; false (text emptied) only when no text
// can be made, which never happens for a valid identifier.
bool StringFromGuid(const OCGuid& guid, std::wstring& text, bool withBraces);
// Parses the 8-4-4-4-12 form, with or without braces, either case; false and
// `guid` untouched for anything else.
bool GuidFromString(std::wstring_view text, OCGuid& guid);

template <>
struct std::hash<OCGuid> {
    std::size_t operator()(const OCGuid& g) const noexcept;
};
