#include "attributes/ObStyleAtt_Border.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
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
    m_border.reset(border ? border->Clone() : nullptr);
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
    if (ar.IsStoring()) {
        ar.WriteObject(m_border.get());
    } else {
        m_border.reset();
        m_border.reset(static_cast<Border*>(ar.ReadNewObject(RUNTIME_CLASS(Border))));
    }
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
    Border* border = m_border.release();
    int error = 0;
    ReadPropertyObjectKeep(bag, L"border", border, nullptr, error);
    m_border.reset(border);
    return true;
}
