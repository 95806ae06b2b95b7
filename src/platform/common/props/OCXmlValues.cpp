#include "platform/common/props/OCXmlValues.h"

#include "platform/common/OCStringConv.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cwchar>

namespace OCXmlValues {

namespace {

// Type codes are at most a few ASCII letters: packed into one number they
// compare in one step.
constexpr uint32_t PackCode(std::string_view code)
{
    if (code.empty() || code.size() > 4)
        return 0;
    uint32_t packed = 0;
    for (char c : code)
        packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// Plain numbers (the form the writer gives them) without the general parse;
// anything else goes the general way, so both accept the same texts.
template <typename T>
bool ParsePlainNumber(std::string_view text, CVariant& value)
{
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return false;
    value = CVariant(v);
    return true;
}

bool ParsePlain(CVariant::Type type, std::string_view text, CVariant& value)
{
    switch (type) {
    case CVariant::Type::Int32: return ParsePlainNumber<int32_t>(text, value);
    case CVariant::Type::UInt32: return ParsePlainNumber<uint32_t>(text, value);
    case CVariant::Type::Int64: return ParsePlainNumber<int64_t>(text, value);
    case CVariant::Type::UInt64: return ParsePlainNumber<uint64_t>(text, value);
    case CVariant::Type::Double: return ParsePlainNumber<double>(text, value);
    case CVariant::Type::Bool:
        if (text == "true" || text == "false") {
            value = CVariant(text == "true");
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace

CVariant::Type TypeOfCode(std::string_view code)
{
    static const auto codes = [] {
        std::array<uint32_t, static_cast<size_t>(CVariant::Type::Bytes) + 1> all{};
        for (size_t i = 1; i < all.size(); ++i)
            all[i] = PackCode(CVariant::TypeCode(static_cast<CVariant::Type>(i)));
        return all;
    }();
    const uint32_t packed = PackCode(code);
    for (size_t i = 1; packed && i < codes.size(); ++i)
        if (codes[i] == packed)
            return static_cast<CVariant::Type>(i);
    return CVariant::Type::Empty;
}

CVariant StringValue(std::string_view utf8)
{
    // ASCII (the usual case) widens directly.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80)
            return CVariant(utf8);
    return CVariant(std::wstring(utf8.begin(), utf8.end()));
}

bool NeedsEscape(std::wstring_view text)
{
    for (wchar_t c : text) {
        if ((c < 0x20 && c != L'\t' && c != L'\n') || c == L'\\' || c == L'\r' || c == 0xFFFE ||
            c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            return true;
    }
    return false;
}

std::wstring Escape(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        if (c == L'\\') {
            out += L"\\\\";
        } else if ((c < 0x20 && c != L'\t' && c != L'\n') || c == L'\r' || c == 0xFFFE || c == 0xFFFF ||
                   (c >= 0xD800 && c <= 0xDFFF)) {
            wchar_t buf[8];
            swprintf(buf, 8, L"\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescape(std::wstring_view text, std::wstring& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == L'\\') {
            out += L'\\';
            ++i;
            continue;
        }
        if (i + 5 >= text.size() + 0 || text[i + 1] != L'u')
            return false;
        unsigned v = 0;
        for (size_t k = i + 2; k < i + 6; ++k) {
            wchar_t h = text[k];
            int d = (h >= L'0' && h <= L'9') ? h - L'0' : (h >= L'a' && h <= L'f') ? h - L'a' + 10 : -1;
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        out += static_cast<wchar_t>(v);
        i += 5;
    }
    return true;
}

bool ParseGeneral(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value)
{
    if (code.empty()) {
        value = StringValue(text);
        return true;
    }
    if (code == kEscapedString) {
        std::wstring plain;
        if (!Unescape(OCFromUtf8(text), plain))
            return false;
        value = CVariant(std::move(plain));
        return true;
    }
    if (type == CVariant::Type::Empty || type == CVariant::Type::String)
        return false;
    if (ParsePlain(type, text, value))
        return true;
    auto parsed = CVariant::FromUtf8Text(type, text);
    if (!parsed)
        return false;
    value = std::move(*parsed);
    return true;
}

bool ParseValue(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value)
{
    return ParseValueInto(type, code, text, [&](auto&& v) { value = CVariant(std::forward<decltype(v)>(v)); });
}

bool ParseValue(std::string_view code, std::string_view text, CVariant& value)
{
    return ParseValue(TypeOfCode(code), code, text, value);
}

} // namespace OCXmlValues
