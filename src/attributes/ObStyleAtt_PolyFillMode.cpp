#include "attributes/ObStyleAtt_PolyFillMode.h"

#include "attributes/NamedPropertyAccess.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_PolyFillMode, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

bool ObStyleAtt_PolyFillMode::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_PolyFillMode>(other);
    return o && o->m_mode == m_mode;
}

bool ObStyleAtt_PolyFillMode::Edit(ObStyle&)
{
    m_mode = m_mode == kWinding ? kAlternate : kWinding;
    return true;
}

void ObStyleAtt_PolyFillMode::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
    if (schema >= 2)
        OCFF::SerializeAsDWord(ar, m_mode);
}

bool ObStyleAtt_PolyFillMode::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    PropWriteInt(bag, L"Mode", m_mode, kAlternate);
    return true;
}

bool ObStyleAtt_PolyFillMode::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadPropertyIntOrDefault(bag, L"Mode", m_mode, kAlternate);
    return true;
}
