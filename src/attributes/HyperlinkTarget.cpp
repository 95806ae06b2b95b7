#include "attributes/HyperlinkTarget.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <cwctype>

VT_IMPLEMENT_SERIAL(HyperlinkTarget, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kTargetSchema = 1;

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    }
    return true;
}

} // namespace

HyperlinkTarget::HyperlinkTarget(int32_t kind, std::wstring frameName, int32_t pageIndex, std::wstring pageName)
    : m_kind(kind), m_frameName(std::move(frameName)), m_pageIndex(pageIndex), m_pageName(std::move(pageName))
{
}

HyperlinkTarget& HyperlinkTarget::operator=(const HyperlinkTarget& other)
{
    m_kind = other.m_kind;
    m_frameName = other.m_frameName;
    m_pageIndex = other.m_pageIndex;
    m_pageName = other.m_pageName;
    return *this;
}

bool HyperlinkTarget::IsEqual(const HyperlinkTarget& other) const
{
    if (m_kind != other.m_kind)
        return false;
    if ((m_kind == kNamed || m_kind == kIFrame) && !EqualNoCase(m_frameName, other.m_frameName))
        return false;
    if (m_pageIndex != other.m_pageIndex)
        return false;
    return m_pageIndex > 0 || EqualNoCase(m_pageName, other.m_pageName);
}

std::wstring HyperlinkTarget::GetTargetString() const
{
    switch (m_kind) {
    case kParent: return L"_parent";
    case kTop: return L"_top";
    case kNew: return L"_blank";
    case kNamed:
    case kIFrame: return m_frameName;
    case kDefault: return {};
    default: return L"_self";
    }
}

void HyperlinkTarget::SetFromTargetString(const std::wstring& text)
{
    m_frameName.clear();
    if (text.empty() || text == L"_self")
        m_kind = kSelf;
    else if (text == L"_parent")
        m_kind = kParent;
    else if (text == L"_top")
        m_kind = kTop;
    else if (text == L"_blank")
        m_kind = kNew;
    else if (text == L"_lightbox")
        m_kind = kLightBox;
    else if (text[0] == L'-') {
        m_kind = kIFrame;
        m_frameName = text.substr(1);
    } else {
        m_kind = kNamed;
        m_frameName = text;
    }
}

void HyperlinkTarget::Serialize(CArchive& ar)
{
    int schema = kTargetSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsDWord(ar, m_kind);
    OCFF::Serialize(ar, m_frameName);
    OCFF::SerializeAsDWord(ar, m_pageIndex);
    OCFF::Serialize(ar, m_pageName);
}

bool HyperlinkTarget::GetProperties(IClassProperty* bag) const
{
    PropWriteEnum(bag, L"TargetType", m_kind, kSelf, Kernel::EnumTraits<Kind>::c_names);
    PropWriteString(bag, L"TargetName", m_frameName);
    PropWriteInt(bag, L"ActiveFramePage", m_pageIndex, -1);
    PropWriteString(bag, L"ActiveFrame", m_pageName);
    return true;
}

bool HyperlinkTarget::SetProperties(IClassProperty* bag)
{
    int kind = m_kind;
    PropReadEnum(bag, L"TargetType", kind, kSelf, Kernel::EnumTraits<Kind>::c_names);
    m_kind = kind;
    PropReadStringOrEmpty(bag, L"TargetName", m_frameName);
    PropReadInt(bag, L"ActiveFramePage", m_pageIndex, -1);
    PropReadStringOrEmpty(bag, L"ActiveFrame", m_pageName);
    return true;
}
