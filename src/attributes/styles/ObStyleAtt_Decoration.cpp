#include "attributes/styles/ObStyleAtt_Decoration.h"

#include "attributes/OwnedObjectIO.h"
#include "objects/decoration/DecorationObject.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Decoration, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

ObStyleAtt_Decoration::ObStyleAtt_Decoration() : ObStyleAtt(kId) {}

ObStyleAtt_Decoration::ObStyleAtt_Decoration(const DecorationObject* decoration) : ObStyleAtt(kId)
{
    SetDecoration(decoration);
}

ObStyleAtt_Decoration::ObStyleAtt_Decoration(const ObStyleAtt_Decoration& other) : IPropHandler(), ObStyleAtt(other)
{
    CopyFrom(other);
}

ObStyleAtt_Decoration::~ObStyleAtt_Decoration() = default;

void ObStyleAtt_Decoration::SetDecoration(const DecorationObject* decoration)
{
    m_decoration.reset(decoration ? static_cast<DecorationObject*>(decoration->Duplicate().release()) : nullptr);
}

ObStyleAtt_Decoration& ObStyleAtt_Decoration::CopyFrom(const ObStyleAtt_Decoration& other)
{
    ObStyleAtt::CopyFrom(other);
    if (this != &other)
        SetDecoration(other.m_decoration.get());
    return *this;
}

bool ObStyleAtt_Decoration::HasTiles() const
{
    return m_decoration && m_decoration->HasTiledContent();
}

bool ObStyleAtt_Decoration::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Decoration>(other);
    if (!o || bool(m_decoration) != bool(o->m_decoration))
        return false;
    return !m_decoration || m_decoration->IsSameAs(*o->m_decoration, 0);
}

void ObStyleAtt_Decoration::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    ObStyleAtt::Serialize(ar);
    SerializeOptionalOwned(ar, m_decoration);
}

bool ObStyleAtt_Decoration::GetProperties(IClassProperty* bag) const
{
    ObStyleAtt::GetProperties(bag);
    WritePropertyObject(bag, L"Decoration", m_decoration.get());
    return true;
}

bool ObStyleAtt_Decoration::SetProperties(IClassProperty* bag)
{
    ObStyleAtt::SetProperties(bag);
    ReadOptionalOwnedKeep(bag, L"Decoration", m_decoration);
    return true;
}
