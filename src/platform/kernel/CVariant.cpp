#include "platform/kernel/CVariant.h"

#include "platform/common/OCStringConv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::array<const char*, 14> kTypeCodes = {
    "", "b", "i1", "u1", "i2", "u2", "i4", "u4", "i8", "u8", "d", "s", "pts", "bin"};

std::string Narrow(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c > 0x7F)
            return {}; // numbers are ASCII; anything else cannot parse
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::wstring Widen(std::string_view text)
{
    return std::wstring(text.begin(), text.end());
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whole-text parse of a number; nullopt on any stray character or overflow.
template <class T>
std::optional<T> ParseNumber(std::string_view s)
{
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

int64_t RoundToInt64(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return std::llround(d);
}

// Lenient text to number for the conversions: integers, then decimals, else 0.
int64_t TextToInt64(const std::wstring& text)
{
    std::string s = Narrow(text);
    if (auto v = ParseNumber<int64_t>(s))
        return *v;
    if (auto v = ParseNumber<uint64_t>(s))
        return static_cast<int64_t>(*v);
    if (auto d = ParseNumber<double>(s))
        return RoundToInt64(*d);
    std::string_view t = Trim(s);
    return t == "true" ? 1 : 0;
}

std::wstring DoubleText(double d)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? Widen(std::string_view(buf, end - buf)) : L"0";
}

template <class T>
std::wstring IntText(T v)
{
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return Widen(std::string_view(buf, end - buf));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

template <class T>
std::optional<CVariant> ParseAs(std::string_view text)
{
    if (auto v = ParseNumber<T>(text))
        return CVariant(*v);
    return std::nullopt;
}

} // namespace

CVariant::CVariant(std::string_view utf8) : m_value(OCFromUtf8(utf8)) {}

CVariant CVariant::FromBytes(std::string bytes)
{
    CVariant v;
    v.m_value = std::move(bytes);
    return v;
}

bool CVariant::IsInteger() const
{
    Type t = GetType();
    return t >= Type::Int8 && t <= Type::UInt64;
}

int64_t CVariant::ToInt64() const
{
    return std::visit(
        [](const auto& v) -> int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>)
                return RoundToInt64(v);
            else if constexpr (std::is_same_v<T, std::wstring>)
                return TextToInt64(v);
            else if constexpr (std::is_integral_v<T>)
                return static_cast<int64_t>(v);
            else
                return 0;
        },
        m_value);
}

uint64_t CVariant::ToUInt64() const
{
    if (auto* u = std::get_if<uint64_t>(&m_value))
        return *u;
    return static_cast<uint64_t>(ToInt64());
}

bool CVariant::ToBool() const
{
    if (auto* s = std::get_if<std::wstring>(&m_value)) {
        std::string t(Trim(Narrow(*s)));
        if (t == "true")
            return true;
        if (t == "false")
            return false;
        if (auto d = ParseNumber<double>(t))
            return *d != 0.0;
        return false;
    }
    if (auto* d = std::get_if<double>(&m_value))
        return *d != 0.0;
    return ToInt64() != 0;
}

double CVariant::ToDouble() const
{
    if (auto* d = std::get_if<double>(&m_value))
        return *d;
    if (auto* s = std::get_if<std::wstring>(&m_value)) {
        auto d = ParseNumber<double>(Narrow(*s));
        return d ? *d : 0.0;
    }
    if (auto* u = std::get_if<uint64_t>(&m_value))
        return static_cast<double>(*u);
    return static_cast<double>(ToInt64());
}

std::wstring CVariant::ToString() const
{
    return std::visit(
        [](const auto& v) -> std::wstring {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? L"true" : L"false";
            else if constexpr (std::is_same_v<T, double>)
                return DoubleText(v);
            else if constexpr (std::is_same_v<T, std::wstring>)
                return v;
            else if constexpr (std::is_same_v<T, std::vector<CVariantPoint>>) {
                std::wstring out;
                for (const CVariantPoint& p : v) {
                    if (!out.empty())
                        out += L' ';
                    out += IntText(p.x) + L',' + IntText(p.y);
                }
                return out;
            } else if constexpr (std::is_same_v<T, std::string>) {
                static const wchar_t* hex = L"0123456789abcdef";
                std::wstring out;
                out.reserve(v.size() * 2);
                for (unsigned char c : v) {
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
                return out;
            } else
                return IntText(v);
        },
        m_value);
}

int CVariant::GetArray(std::vector<CVariantPoint>& points) const
{
    auto* p = std::get_if<std::vector<CVariantPoint>>(&m_value);
    if (!p)
        return -1;
    points = *p;
    return static_cast<int>(points.size());
}

int CVariant::GetArray(CVariantPoint* points, int capacity) const
{
    auto* p = std::get_if<std::vector<CVariantPoint>>(&m_value);
    if (!p)
        return -1;
    int n = static_cast<int>(std::min<size_t>(p->size(), capacity > 0 ? static_cast<size_t>(capacity) : 0));
    std::copy_n(p->begin(), n, points);
    return n;
}

const char* CVariant::TypeCode(Type type)
{
    auto i = static_cast<size_t>(type);
    return i < kTypeCodes.size() ? kTypeCodes[i] : "";
}

std::optional<CVariant::Type> CVariant::TypeFromCode(std::string_view code)
{
    for (size_t i = 1; i < kTypeCodes.size(); ++i)
        if (code == kTypeCodes[i])
            return static_cast<Type>(i);
    return std::nullopt;
}

std::optional<CVariant> CVariant::FromText(Type type, std::wstring_view text)
{
    if (type == Type::String)
        return CVariant(std::wstring(text));
    std::string ascii = Narrow(text);
    if (ascii.size() != text.size())
        return std::nullopt; // the stored forms of other types are ASCII
    return FromAscii(type, ascii);
}

std::optional<CVariant> CVariant::FromUtf8Text(Type type, std::string_view text)
{
    if (type == Type::String)
        return CVariant(text);
    return FromAscii(type, text);
}

std::optional<CVariant> CVariant::FromAscii(Type type, std::string_view text)
{
    switch (type) {
    case Type::Empty:
        return text.empty() ? std::optional<CVariant>(CVariant()) : std::nullopt;
    case Type::Bool:
        if (text == "true" || text == "1")
            return CVariant(true);
        if (text == "false" || text == "0")
            return CVariant(false);
        return std::nullopt;
    case Type::Int8: return ParseAs<int8_t>(text);
    case Type::UInt8: return ParseAs<uint8_t>(text);
    case Type::Int16: return ParseAs<int16_t>(text);
    case Type::UInt16: return ParseAs<uint16_t>(text);
    case Type::Int32: return ParseAs<int32_t>(text);
    case Type::UInt32: return ParseAs<uint32_t>(text);
    case Type::Int64: return ParseAs<int64_t>(text);
    case Type::UInt64: return ParseAs<uint64_t>(text);
    case Type::Double: return ParseAs<double>(text);
    case Type::String: return CVariant(text);
    case Type::PointArray: {
        std::vector<CVariantPoint> points;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find(' ', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view item = text.substr(pos, end - pos);
            size_t comma = item.find(',');
            if (comma == std::string_view::npos)
                return std::nullopt;
            auto x = ParseNumber<int32_t>(item.substr(0, comma));
            auto y = ParseNumber<int32_t>(item.substr(comma + 1));
            if (!x || !y)
                return std::nullopt;
            points.push_back({*x, *y});
            pos = end + 1;
        }
        return CVariant(std::move(points));
    }
    case Type::Bytes: {
        if (text.size() % 2)
            return std::nullopt;
        std::string bytes;
        bytes.reserve(text.size() / 2);
        for (size_t i = 0; i < text.size(); i += 2) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes.push_back(static_cast<char>(hi * 16 + lo));
        }
        return FromBytes(std::move(bytes));
    }
    }
    return std::nullopt;
}
