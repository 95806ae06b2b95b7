#include "platform/story/CHyperLinkAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <functional>

namespace Story {

VT_IMPLEMENT_SERIAL(CHyperLinkAtt, CAtt, VERSIONABLE_SCHEMA | 1)

bool CHyperLinkAtt::IsEqual(const CAtt& other) const
{
    if (!CAtt::IsEqual(other))
        return false;
    const auto& link = static_cast<const CHyperLinkAtt&>(other);
    return m_type == link.m_type && m_address == link.m_address && m_target == link.m_target &&
           m_plainText == link.m_plainText;
}

size_t CHyperLinkAtt::GetHash() const
{
    return std::hash<std::wstring>()(m_address) ^ static_cast<size_t>(m_type);
}

void CHyperLinkAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (!ar.IsStoring() && schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_type);
    OCFF::Serialize(ar, m_address);
    OCFF::Serialize(ar, m_target);
    OCFF::Serialize(ar, m_plainText);
}

bool CHyperLinkAtt::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Type", CVariant(static_cast<int64_t>(m_type)));
    node->AddAttribute(L"Address", CVariant(m_address));
    node->AddAttribute(L"Target", CVariant(m_target));
    node->AddAttribute(L"Plain", CVariant(m_plainText));
    return true;
}

bool CHyperLinkAtt::SetProperties(IClassProperty* node)
{
    CVariant v;
    if (node->GetAttribute(L"Type", v) && v.IsInteger())
        m_type = static_cast<int32_t>(v.ToInt64());
    if (node->GetAttribute(L"Address", v))
        m_address = v.ToString();
    if (node->GetAttribute(L"Target", v))
        m_target = v.ToString();
    if (node->GetAttribute(L"Plain", v))
        m_plainText = v.ToBool();
    return true;
}

} // namespace Story
