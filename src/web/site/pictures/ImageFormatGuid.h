#pragma once
// The site's picture format as documents store it: the identifier of the
// image container format (GIF, JPEG, PNG) in its braced text form
// "{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class IClassProperty;

struct ImageFormatGuid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    bool operator==(const ImageFormatGuid&) const = default;
    bool IsZero() const { return *this == ImageFormatGuid(); }
    std::wstring ToText() const;
    // The braced form (braces optional, hexadecimal in either case); false
    // for anything else.
    static bool Parse(std::wstring_view text, ImageFormatGuid& out);
};

// The container format of WebPictureOptions' formats (GIF, JPEG, PNG);
// the zero identifier for any other.
ImageFormatGuid GuidOfImageFormat(int32_t format);
// The format of an identifier; WebPictureOptions::kFormatNone when unknown.
int32_t ImageFormatOfGuid(const ImageFormatGuid& guid);

// Written unless it equals the default and the bag leaves defaults out.
void PropWriteGuid(IClassProperty* bag, const wchar_t* key, const ImageFormatGuid& value,
                   const ImageFormatGuid& defaultValue);
// False when the key is missing or holds no identifier (`value` then takes
// the default when the bag applies defaults and the key is missing).
bool PropReadGuid(IClassProperty* bag, const wchar_t* key, ImageFormatGuid& value, const ImageFormatGuid& defaultValue);
