#include "platform/story/CAttsDelta.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>
#include <typeinfo>

namespace Story {

VT_IMPLEMENT_DYNAMIC(CAttsDelta, CObject)

namespace {

constexpr uint8_t kInt = 0;
constexpr uint8_t kText = 1;
const wchar_t kStyle[] = L"Style";
const wchar_t kAtt[] = L"Att";
const wchar_t kId[] = L"Id";
const wchar_t kValue[] = L"Value";
const wchar_t kObj[] = L"Obj";
constexpr int kFirstSchema = 1;  // before object attributes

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
    : IPropHandler(other), CObject(), Kernel::CRefCount(), m_values(other.m_values), m_atts(other.m_atts),
      m_styleName(other.m_styleName)
{
}

CAttsDelta& CAttsDelta::operator=(const CAttsDelta& other)
{
    m_values = other.m_values;
    m_atts = other.m_atts;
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

bool CAttsDelta::AddAtt(int attribute, const CAtt* att)
{
    if (!att)
        return false;
    m_atts[attribute].reset(att);
    return true;
}

const CAtt* CAttsDelta::GetAtt(int attribute) const
{
    auto it = m_atts.find(attribute);
    return it == m_atts.end() ? nullptr : it->second.get();
}

void CAttsDelta::Merge(const CAttsDelta& change)
{
    for (const auto& [attribute, value] : change.m_values)
        m_values[attribute] = value;
    for (const auto& [attribute, att] : change.m_atts)
        m_atts[attribute] = att;
    if (!change.m_styleName.empty())
        m_styleName = change.m_styleName;
}

bool CAttsDelta::operator==(const CAttsDelta& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_styleName == other.m_styleName &&
           m_values == other.m_values &&
           std::equal(m_atts.begin(), m_atts.end(), other.m_atts.begin(), other.m_atts.end(),
                      [](const auto& a, const auto& b) { return a.first == b.first && a.second->IsEqual(*b.second); });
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
        ar.WriteCount(m_atts.size());
        for (const auto& [attribute, att] : m_atts) {
            ar << static_cast<int32_t>(attribute);
            ar.WriteObject(att.get());
        }
        return;
    }
    if (schema < kFirstSchema || schema > kSchema)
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
    std::map<int, Kernel::CPtr<const CAtt>> atts;
    // Each takes a number and at least an object tag.
    const uint64_t attCount = schema >= 2 ? ar.ReadCount(6) : 0;
    for (uint64_t i = 0; i < attCount; ++i) {
        int32_t attribute = 0;
        ar >> attribute;
        auto* att = static_cast<CAtt*>(ar.ReadObject(CAtt::GetThisClass()));
        if (!att)
            throw CArchiveException(CArchiveException::genericException);
        atts[attribute].reset(att);
    }
    m_styleName = std::move(style);
    m_values = std::move(values);
    m_atts = std::move(atts);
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
    for (const auto& [attribute, att] : m_atts) {
        IClassProperty* item = node->AddProperty(kObj);
        item->AddAttribute(kId, CVariant(static_cast<int32_t>(attribute)));
        if (const char* className = att->GetOutputRuntimeClassName())
            item->WriteObject(className, att.get());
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
    m_atts.clear();
    for (IClassProperty* item : node->GetChildren(kObj)) {
        CVariant id;
        if (!item->GetAttribute(kId, id) || !id.IsInteger())
            continue;
        IPropHandler* handler = nullptr;
        int error = 0;
        if (!item->ReadObject(handler, nullptr, error)) {
            item->OnReadFailed(error, handler);
            continue;
        }
        if (auto* att = dynamic_cast<CAtt*>(handler))
            AddAtt(id.ToInt(), att);
        else
            item->OnReadFailed(IClassProperty::READ_UNKNOWN_CLASS, handler);
    }
    return true;
}

} // namespace Story

namespace Story {

bool CAttsDelta::ChangesSameAttributes(const CAttsDelta& other) const
{
    auto sameKeys = [](const auto& a, const auto& b) {
        return a.size() == b.size()
               && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x.first == y.first; });
    };
    return typeid(*this) == typeid(other) && sameKeys(m_values, other.m_values) && sameKeys(m_atts, other.m_atts)
           && m_styleName.empty() == other.m_styleName.empty();
}

} // namespace Story
