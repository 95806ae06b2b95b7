#pragma once
// One typed value of a property bag attribute. The type travels with the value,
// so a bag written to XML and read back gives the same types again; readers
// that want another type go through the conversions, which never fail (a value
// that does not convert gives 0, false or an empty text).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct CVariantPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const CVariantPoint&) const = default;
};

class CVariant {
public:
    enum class Type : uint8_t {
        Empty, Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64,
        Double, String, PointArray, Bytes,
    };

    CVariant() = default;
    CVariant(bool v) : m_value(v) {}
    CVariant(int8_t v) : m_value(v) {}
    CVariant(uint8_t v) : m_value(v) {}
    CVariant(int16_t v) : m_value(v) {}
    CVariant(uint16_t v) : m_value(v) {}
    CVariant(int32_t v) : m_value(v) {}
    CVariant(uint32_t v) : m_value(v) {}
    CVariant(long v) : m_value(static_cast<int64_t>(v)) {}
    CVariant(unsigned long v) : m_value(static_cast<uint64_t>(v)) {}
    CVariant(long long v) : m_value(static_cast<int64_t>(v)) {}
    CVariant(unsigned long long v) : m_value(static_cast<uint64_t>(v)) {}
    CVariant(double v) : m_value(v) {}
    CVariant(std::wstring v) : m_value(std::move(v)) {}
    CVariant(std::wstring_view v) : m_value(std::wstring(v)) {}
    CVariant(const wchar_t* v) : m_value(std::wstring(v ? v : L"")) {}
    // Narrow text is UTF-8.
    CVariant(std::string_view utf8);
    CVariant(const char* utf8) : CVariant(std::string_view(utf8 ? utf8 : "")) {}
    CVariant(std::vector<CVariantPoint> points) : m_value(std::move(points)) {}
    static CVariant FromBytes(std::string bytes);

    Type GetType() const { return static_cast<Type>(m_value.index()); }
    bool IsEmpty() const { return GetType() == Type::Empty; }
    bool IsInteger() const;

    // Conversions. Integers narrow by wrapping, so a colour written as a signed
    // 32-bit value reads back as the same unsigned one; doubles round to nearest.
    int64_t ToInt64() const;
    uint64_t ToUInt64() const;
    int32_t ToInt() const { return static_cast<int32_t>(ToInt64()); }
    uint32_t ToUInt() const { return static_cast<uint32_t>(ToInt64()); }
    long ToLong() const { return static_cast<long>(ToInt64()); }
    bool ToBool() const;
    double ToDouble() const;
    // Text form in the C locale; also the form written to XML.
    std::wstring ToString() const;

    // Point array: the number of points copied, or -1 when the value holds none.
    int GetArray(std::vector<CVariantPoint>& points) const;
    // Copies at most `capacity` points; -1 when the value holds no point array.
    int GetArray(CVariantPoint* points, int capacity) const;
    const std::string* GetBytes() const { return std::get_if<std::string>(&m_value); }
    const std::wstring* GetStringPtr() const { return std::get_if<std::wstring>(&m_value); }

    // Same type and same value.
    bool operator==(const CVariant& other) const { return m_value == other.m_value; }

    // Short code of a type for stored forms ("i4", "b", ...), and back.
    static const char* TypeCode(Type type);
    static std::optional<Type> TypeFromCode(std::string_view code);
    // Strict parse of a stored text form; nullopt when the text is not of that type.
    static std::optional<CVariant> FromText(Type type, std::wstring_view text);
    // The same from UTF-8 text (as it stands in a file).
    static std::optional<CVariant> FromUtf8Text(Type type, std::string_view text);

private:
    static std::optional<CVariant> FromAscii(Type type, std::string_view text);
    using Value = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t,
                               uint32_t, int64_t, uint64_t, double, std::wstring,
                               std::vector<CVariantPoint>, std::string>;
    Value m_value;
};
