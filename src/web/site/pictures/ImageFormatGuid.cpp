#include "web/site/pictures/ImageFormatGuid.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"
#include "web/site/pictures/WebPictureOptions.h"

#include <cwchar>
#include <cwctype>

namespace {

constexpr ImageFormatGuid kGif{0x1f8a5601, 0x7d4d, 0x4cbd, {0x9c, 0x82, 0x1b, 0xc8, 0xd4, 0xee, 0xb9, 0xa5}};
constexpr ImageFormatGuid kJpeg{0x19e4a5aa, 0x5662, 0x4fc5, {0xa0, 0xc0, 0x17, 0x58, 0x02, 0x8e, 0x10, 0x57}};
constexpr ImageFormatGuid kPng{0x1b7cfaf4, 0x713f, 0x473c, {0xbb, 0xcd, 0x61, 0x37, 0x42, 0x5f, 0xae, 0xaf}};

// `digits` hexadecimal digits at `at`; false when any is not one.
bool ReadHex(std::wstring_view text, size_t at, size_t digits, uint64_t& value)
{
    for (size_t i = 0; i < digits; ++i)
        if (!std::iswxdigit(static_cast<wint_t>(text[at + i])))
            return false;
    value = std::stoull(std::wstring(text.substr(at, digits)), nullptr, 16);
    return true;
}

} // namespace

std::wstring ImageFormatGuid::ToText() const
{
    wchar_t text[40];
    std::swprintf(text, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3, data4[0],
                  data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

bool ImageFormatGuid::Parse(std::wstring_view text, ImageFormatGuid& out)
{
    if (text.size() == 38 && text.front() == L'{' && text.back() == L'}')
        text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != L'-' || text[13] != L'-' || text[18] != L'-' || text[23] != L'-')
        return false;
    ImageFormatGuid read;
    uint64_t v = 0;
    if (!ReadHex(text, 0, 8, v))
        return false;
    read.data1 = static_cast<uint32_t>(v);
    if (!ReadHex(text, 9, 4, v))
        return false;
    read.data2 = static_cast<uint16_t>(v);
    if (!ReadHex(text, 14, 4, v))
        return false;
    read.data3 = static_cast<uint16_t>(v);
    const size_t bytes[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (size_t i = 0; i < 8; ++i) {
        if (!ReadHex(text, bytes[i], 2, v))
            return false;
        read.data4[i] = static_cast<uint8_t>(v);
    }
    out = read;
    return true;
}

ImageFormatGuid GuidOfImageFormat(int32_t format)
{
    switch (format) {
    case WebPictureOptions::kGif: return kGif;
    case WebPictureOptions::kJpeg: return kJpeg;
    case WebPictureOptions::kPng: return kPng;
    default: return {};
    }
}

int32_t ImageFormatOfGuid(const ImageFormatGuid& guid)
{
    if (guid == kGif)
        return WebPictureOptions::kGif;
    if (guid == kJpeg)
        return WebPictureOptions::kJpeg;
    if (guid == kPng)
        return WebPictureOptions::kPng;
    return WebPictureOptions::kFormatNone;
}

void PropWriteGuid(IClassProperty* bag, const wchar_t* key, const ImageFormatGuid& value,
                   const ImageFormatGuid& defaultValue)
{
    if (bag && (bag->GetSaveDefaults() || !(value == defaultValue)))
        PropWriteString(bag, key, value.ToText());
}

bool PropReadGuid(IClassProperty* bag, const wchar_t* key, ImageFormatGuid& value, const ImageFormatGuid& defaultValue)
{
    std::wstring text;
    if (!bag || !PropReadString(bag, key, text)) {
        if (bag && bag->GetLoadDefaults())
            value = defaultValue;
        return false;
    }
    return ImageFormatGuid::Parse(text, value);
}
