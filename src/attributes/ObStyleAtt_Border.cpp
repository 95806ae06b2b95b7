#include "attributes/ObStyleAtt_Border.h"

#include "attributes/OwnedObjectIO.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Border, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kBorderAttSchema = 1;
}

ObStyleAtt_Border::ObStyleAtt_Border(const Border* border) : ObStyleAtt(kId)
{
    SetBorder(border);
}

ObStyleAtt_Border::~ObStyleAtt_Border() = default;

void ObStyleAtt_Border::SetBorder(const Border* border)
{
    m_border = border ? border->Clone() : nullptr;
}

ObStyleAtt_Border& ObStyleAtt_Border::CopyFrom(const ObStyleAtt_Border& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this != &other)
        SetBorder(other.m_border.get());
    return *this;
}

bool ObStyleAtt_Border::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Border>(other);
    if (!o || bool(m_border) != bool(o->m_border))
        return false;
    return !m_border || m_border->IsEqual(*o->m_border);
}

void ObStyleAtt_Border::Serialize(CArchive& ar)
{
    int schema = kBorderAttSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
    SerializeOptionalOwned(ar, m_border);
}

bool ObStyleAtt_Border::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WritePropertyObject(bag, L"border", m_border.get());
    return true;
}

bool ObStyleAtt_Border::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadOptionalOwnedKeep(bag, L"border", m_border);
    return true;
}
