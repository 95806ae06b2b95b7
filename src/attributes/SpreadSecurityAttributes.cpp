#include "attributes/SpreadSecurityAttributes.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(SpreadSecurityAttributes, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
// The key is an 8-bit string: each byte is one character of the wide form.
std::wstring Widen(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text)
        wide.push_back(static_cast<wchar_t>(c));
    return wide;
}
std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text)
        narrow.push_back(static_cast<unsigned>(c) < 0x100 ? static_cast<char>(c) : '?');
    return narrow;
}
} // namespace

bool SpreadSecurityAttributes::IsEqual(const SpreadSecurityAttributes& other) const
{
    return m_protected == other.m_protected && m_hash == other.m_hash && m_name == other.m_name && m_key == other.m_key;
}

void SpreadSecurityAttributes::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::Serialize(ar, m_hash);
    OCFF::Serialize(ar, m_name);
    std::wstring key = Widen(m_key);
    OCFF::Serialize(ar, key);
    if (ar.IsLoading())
        m_key = Narrow(key);
    OCFF::SerializeAsBool(ar, m_protected);
}

bool SpreadSecurityAttributes::GetProperties(IClassProperty* bag) const
{
    PropWriteBool(bag, L"Protected", m_protected, false);
    PropWriteString(bag, L"Hash", m_hash);
    PropWriteString(bag, L"Name", m_name);
    PropWriteString(bag, L"Key", Widen(m_key));
    return true;
}

bool SpreadSecurityAttributes::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"Protected", m_protected, false);
    PropReadStringOrEmpty(bag, L"Hash", m_hash);
    PropReadStringOrEmpty(bag, L"Name", m_name);
    std::wstring key;
    PropReadStringOrEmpty(bag, L"Key", key);
    m_key = Narrow(key);
    return true;
}
