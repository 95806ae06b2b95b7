#pragma once
// The identity of object styles and style categories: 16 random bytes,
// compared by value; all zero is the null id. Records older than the 16-byte
// form held a 32-bit number, which becomes the first four bytes
// (little-endian) of an otherwise zero id.
//
// The archive and property-bag forms are templates over the archive and bag
// types, so this library needs neither; the libraries that store ids
// instantiate them with CArchive and IClassProperty.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class OCCryptoID {
public:
    static constexpr std::size_t kSize = 16;
    using Bytes = std::array<std::uint8_t, kSize>;

    OCCryptoID() = default;
    explicit OCCryptoID(const Bytes& bytes) : m_bytes(bytes) {}

    // A new random id; never null.
    static OCCryptoID GenerateId();
    // The id of an old 32-bit record.
    static OCCryptoID FromDWORD(std::uint32_t value);
    // The fixed id of the default style category.
    static OCCryptoID GetDefaultCatId();
    // Parses the AsString form (either case); false and `id` untouched otherwise.
    static bool FromString(std::wstring_view text, OCCryptoID& id);

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }
    void SetNull() { m_bytes.fill(0); }
    // 32 upper-case hexadecimal digits and nothing else, so the text may name a file.
    std::wstring AsString() const;
    // The first four bytes as a number: the value of an id made by FromDWORD.
    std::uint32_t AsDWORD() const;
    const Bytes& GetBytes() const { return m_bytes; }

    friend bool operator==(const OCCryptoID&, const OCCryptoID&) = default;
    friend auto operator<=>(const OCCryptoID&, const OCCryptoID&) = default;

    // The 16 bytes as they are.
    template <class Archive>
    void Serialize(Archive& ar)
    {
        if (ar.IsStoring())
            ar.Write(m_bytes.data(), kSize);
        else
            ar.Read(m_bytes.data(), kSize);
    }
    // The old 32-bit form: storing writes AsDWORD, loading gives FromDWORD.
    template <class Archive>
    void SerializeFromDWORD(Archive& ar)
    {
        if (ar.IsStoring()) {
            ar << AsDWORD();
        } else {
            std::uint32_t value = 0;
            ar >> value;
            *this = FromDWORD(value);
        }
    }

    // Named properties: the text form under "ID".
    template <class Bag>
    bool GetProperties(Bag* bag) const
    {
        bag->AddAttribute(kPropertyKey, AsString());
        return true;
    }
    // False when "ID" is missing or not an id: the id is then left, or made
    // null when the bag loads defaults.
    template <class Bag>
    bool SetProperties(Bag* bag)
    {
        if (bag->HasAttribute(kPropertyKey) && FromString(bag->GetAttributeStr(kPropertyKey), *this))
            return true;
        if (bag->GetLoadDefaults())
            SetNull();
        return false;
    }

    static constexpr const wchar_t* kPropertyKey = L"ID";

private:
    Bytes m_bytes{};
};

template <>
struct std::hash<OCCryptoID> {
    std::size_t operator()(const OCCryptoID& id) const noexcept;
};
