#include "attributes/ObStyleAtt_Fill.h"

#include "attributes/OwnedObjectIO.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFill.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Fill, ObStyleAtt, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_BrushFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_BrushTransparency, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_LineFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(ObStyleAtt_LineTransparency, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

ObStyleAtt_Fill::ObStyleAtt_Fill(uint32_t id, const OrvelGDI::CFill* fill)
    : ObStyleAtt(id), m_fill(fill ? fill->Clone() : nullptr)
{
}

ObStyleAtt_Fill::ObStyleAtt_Fill(const ObStyleAtt_Fill& other) : IPropHandler(), ObStyleAtt(other)
{
    CopyFrom(other);
}

ObStyleAtt_Fill::~ObStyleAtt_Fill() = default;

ObStyleAtt_Fill& ObStyleAtt_Fill::CopyFrom(const ObStyleAtt_Fill& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this != &other)
        m_fill = other.m_fill ? other.m_fill->Clone() : nullptr;
    return *this;
}

void ObStyleAtt_Fill::SetFill(std::unique_ptr<OrvelGDI::CFill> fill)
{
    m_fill = std::move(fill);
}

bool ObStyleAtt_Fill::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Fill>(other);
    if (!o || bool(m_fill) != bool(o->m_fill))
        return false;
    return !m_fill || *m_fill == *o->m_fill;
}

void ObStyleAtt_Fill::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
    SerializeOptionalOwned(ar, m_fill);
}

bool ObStyleAtt_Fill::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WritePropertyObject(bag, L"fill", m_fill.get());
    return true;
}

bool ObStyleAtt_Fill::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadOptionalOwnedKeep(bag, L"fill", m_fill);
    return true;
}
