#include "platform/story/CAttsDelta.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

namespace Story {

VT_IMPLEMENT_DYNAMIC(CAttsDelta, CObject)

namespace {

constexpr uint8_t kInt = 0;
constexpr uint8_t kText = 1;
const wchar_t kStyle[] = L"Style";
const wchar_t kAtt[] = L"Att";
const wchar_t kId[] = L"Id";
const wchar_t kValue[] = L"Value";

bool IsStorable(const CVariant& value)
{
    return value.IsInteger() || value.GetType() == CVariant::Type::String;
}

// One form per kind, so that equal changes compare equal whatever integer
// width they were given in.
CVariant Normalised(const CVariant& value)
{
    if (value.GetType() == CVariant::Type::String)
        return value;
    return CVariant(static_cast<int32_t>(value.ToInt64()));
}

} // namespace

CAttsDelta::CAttsDelta(const CAttsDelta& other)
    : IPropHandler(other), CObject(), Kernel::CRefCount(), m_values(other.m_values), m_styleName(other.m_styleName)
{
}

CAttsDelta& CAttsDelta::operator=(const CAttsDelta& other)
{
    m_values = other.m_values;
    m_styleName = other.m_styleName;
    return *this;
}

bool CAttsDelta::Add(int attribute, const CVariant& value)
{
    if (!IsStorable(value))
        return false;
    m_values[attribute] = Normalised(value);
    return true;
}

bool CAttsDelta::Remove(int attribute)
{
    return m_values.erase(attribute) != 0;
}

const CVariant* CAttsDelta::Get(int attribute) const
{
    auto it = m_values.find(attribute);
    return it == m_values.end() ? nullptr : &it->second;
}

void CAttsDelta::Merge(const CAttsDelta& change)
{
    for (const auto& [attribute, value] : change.m_values)
        m_values[attribute] = value;
    if (!change.m_styleName.empty())
        m_styleName = change.m_styleName;
}

bool CAttsDelta::operator==(const CAttsDelta& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_styleName == other.m_styleName &&
           m_values == other.m_values;
}

void CAttsDelta::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_styleName;
        ar.WriteCount(m_values.size());
        for (const auto& [attribute, value] : m_values) {
            ar << static_cast<int32_t>(attribute);
            if (const std::wstring* text = value.GetStringPtr())
                ar << kText << *text;
            else
                ar << kInt << value.ToInt();
        }
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    std::wstring style;
    ar >> style;
    // Each entry takes at least a number, a type byte and a value.
    const uint64_t count = ar.ReadCount(9);
    std::map<int, CVariant> values;
    for (uint64_t i = 0; i < count; ++i) {
        int32_t attribute = 0;
        uint8_t type = 0;
        ar >> attribute >> type;
        if (type == kText) {
            std::wstring text;
            ar >> text;
            values[attribute] = CVariant(std::move(text));
        } else if (type == kInt) {
            int32_t v = 0;
            ar >> v;
            values[attribute] = CVariant(v);
        } else {
            throw CArchiveException(CArchiveException::genericException);
        }
    }
    m_styleName = std::move(style);
    m_values = std::move(values);
}

bool CAttsDelta::GetProperties(IClassProperty* node) const
{
    if (!m_styleName.empty())
        node->AddAttribute(kStyle, CVariant(m_styleName));
    for (const auto& [attribute, value] : m_values) {
        IClassProperty* item = node->AddProperty(kAtt);
        item->AddAttribute(kId, CVariant(static_cast<int32_t>(attribute)));
        item->AddAttribute(kValue, value);
    }
    return true;
}

bool CAttsDelta::SetProperties(IClassProperty* node)
{
    m_styleName = node->GetAttributeStr(kStyle);
    m_values.clear();
    for (IClassProperty* item : node->GetChildren(kAtt)) {
        CVariant id, value;
        if (item->GetAttribute(kId, id) && id.IsInteger() && item->GetAttribute(kValue, value))
            Add(id.ToInt(), value);
    }
    return true;
}

} // namespace Story
