#include "platform/common/page/CMargins.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CMargins, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kKeys[] = {L"Left", L"Top", L"Right", L"Bottom"};
}

CMargins& CMargins::operator=(const CMargins& other)
{
    Set(other.m_left, other.m_top, other.m_right, other.m_bottom);
    return *this;
}

const CMargins& CMargins::GetNull()
{
    static const CMargins null;
    return null;
}

void CMargins::Set(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

bool CMargins::operator==(const CMargins& other) const
{
    return m_left == other.m_left && m_top == other.m_top && m_right == other.m_right && m_bottom == other.m_bottom;
}

void CMargins::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_left << m_top << m_right << m_bottom;
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    int32_t v[4];
    ar >> v[0] >> v[1] >> v[2] >> v[3];
    Set(v[0], v[1], v[2], v[3]);
}

bool CMargins::GetProperties(IClassProperty* node) const
{
    const int32_t values[] = {m_left, m_top, m_right, m_bottom};
    for (int i = 0; i < 4; ++i)
        if (values[i] != 0 || node->GetSaveDefaults())
            node->AddAttribute(kKeys[i], CVariant(values[i]));
    return true;
}

bool CMargins::SetProperties(IClassProperty* node)
{
    int32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        CVariant v;
        if (node->GetAttribute(kKeys[i], v))
            values[i] = v.ToInt();
    }
    Set(values[0], values[1], values[2], values[3]);
    return true;
}

} // namespace OrvelGDI
