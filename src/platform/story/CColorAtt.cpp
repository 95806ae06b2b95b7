#include "platform/story/CColorAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

namespace Story {

VT_IMPLEMENT_DYNAMIC(CColorAtt, CAtt)
VT_IMPLEMENT_SERIAL(CColorRGBAtt, CColorAtt, VERSIONABLE_SCHEMA | 1)

namespace {
const wchar_t kRgbKey[] = L"RGB";
}

uint32_t CColorRGBAtt::SetRGB(uint32_t rgb)
{
    const uint32_t previous = m_rgb;
    m_rgb = rgb;
    return previous;
}

bool CColorRGBAtt::IsEqual(const CAtt& other) const
{
    return CAtt::IsEqual(other) && static_cast<const CColorRGBAtt&>(other).m_rgb == m_rgb;
}

void CColorRGBAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (!ar.IsStoring() && schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_rgb);
}

bool CColorRGBAtt::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(kRgbKey, CVariant(static_cast<int64_t>(m_rgb)));
    return true;
}

bool CColorRGBAtt::SetProperties(IClassProperty* node)
{
    CVariant v;
    if (node->GetAttribute(kRgbKey, v) && v.IsInteger())
        m_rgb = static_cast<uint32_t>(v.ToInt64());
    return true;
}

} // namespace Story
