#pragma once
// Pieces of the XML fork form shared by its writer and its readers: the
// reserved names, and the stored text forms of values.

#include "platform/kernel/CVariant.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace OCXmlValues {

// Reserved attribute and element names (ours start with "vt.").
inline constexpr std::string_view kTypes = "vt.t";
inline constexpr std::string_view kNodeElement = "vt.node";
inline constexpr std::string_view kNodeName = "vt.name";
inline constexpr std::string_view kAttrElement = "vt.a";
inline constexpr std::string_view kFork = "vt.fork";
inline constexpr std::string_view kEmptyText = "vt.et";
// Type code of a string kept with backslash escapes (characters XML cannot carry).
inline constexpr std::string_view kEscapedString = "se";

// A stored type code; Empty for a code no type has.
CVariant::Type TypeOfCode(std::string_view code);

// A string value from UTF-8 text.
CVariant StringValue(std::string_view utf8);

// Backslash escapes of strings XML cannot carry: "\\" and "\uXXXX".
bool NeedsEscape(std::wstring_view text);
std::wstring Escape(std::wstring_view text);
bool Unescape(std::wstring_view text, std::wstring& out);

// A stored value: `code` as written (empty for a plain string), `type` its
// TypeOfCode. False when the text is not a value of that type.
bool ParseValue(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value);
bool ParseValue(std::string_view code, std::string_view text, CVariant& value);

// ParseValue without the quick forms of ParseValueInto.
bool ParseGeneral(CVariant::Type type, std::string_view code, std::string_view text, CVariant& value);

// A decimal integer as the writer gives it (up to 18 digits, so no overflow)
// within [lo, hi]; false sends the text the general way, which decides.
inline bool ParseDecimal(std::string_view text, int64_t lo, int64_t hi, int64_t& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative && lo >= 0)
        return false;
    p += negative;
    if (p == end || end - p > 18)
        return false;
    int64_t v = 0;
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - '0';
        if (d > 9)
            return false;
        v = v * 10 + d;
    }
    v = negative ? -v : v;
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// A double written as [-]digits[.digits] with at most 15 digits: the digits
// as an integer and the power of ten are both exact doubles, so one division
// gives the correctly rounded number. False sends the text to the full parse.
inline bool ParseShortDecimal(std::string_view text, double& out)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    int64_t digits = 0;
    int count = 0, fraction = -1;
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - '0';
        if (d <= 9) {
            if (++count > 15)
                return false; // longer numbers take the full parse
            digits = digits * 10 + d;
        } else if (*p == '.' && fraction < 0 && count > 0) {
            fraction = count;
        } else {
            return false;
        }
    }
    if (count == 0 || fraction == count)
        return false;
    const double value = static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : count - fraction];
    out = negative ? -value : value;
    return true;
}

// As ParseValue, handing the value to `sink` as what CVariant is best made
// from (a number, a bool, or a CVariant), so a reader can build it in place.
// Inlined, so a reader's sink places the value where it goes.
template <typename Sink>
[[gnu::always_inline]] inline bool ParseValueInto(CVariant::Type type, std::string_view code, std::string_view text, Sink&& sink)
{
    using Limits32 = std::numeric_limits<int32_t>;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t v = 0;
    switch (type) {
    case CVariant::Type::Int32:
        if (!ParseDecimal(text, Limits32::min(), Limits32::max(), v))
            break;
        sink(static_cast<int32_t>(v));
        return true;
    case CVariant::Type::UInt32:
        if (!ParseDecimal(text, 0, std::numeric_limits<uint32_t>::max(), v))
            break;
        sink(static_cast<uint32_t>(v));
        return true;
    case CVariant::Type::Int64:
        if (!ParseDecimal(text, -kMax, kMax, v))
            break;
        sink(static_cast<int64_t>(v));
        return true;
    case CVariant::Type::UInt64:
        if (!ParseDecimal(text, 0, kMax, v))
            break;
        sink(static_cast<uint64_t>(v));
        return true;
    case CVariant::Type::Bool:
        if (text != "true" && text != "false")
            break;
        sink(text.size() == 4);
        return true;
    case CVariant::Type::Double: {
        double d = 0;
        const char* const end = text.data() + text.size();
        if (!ParseShortDecimal(text, d)) {
            const auto [stop, ec] = std::from_chars(text.data(), end, d);
            if (text.empty() || ec != std::errc() || stop != end)
                break;
        }
        sink(d);
        return true;
    }
    default: break;
    }
    CVariant value;
    if (!ParseGeneral(type, code, text, value))
        return false;
    sink(std::move(value));
    return true;
}

} // namespace OCXmlValues
