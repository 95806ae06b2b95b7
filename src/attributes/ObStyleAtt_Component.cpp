#include "attributes/ObStyleAtt_Component.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt_Component, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

bool ObStyleAtt_Component::IsSameAs(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsSameAs(other))
        return false;
    const auto* o = DynamicDowncast<ObStyleAtt_Component>(other);
    return o && bool(m_parent) == bool(o->m_parent);
}

void ObStyleAtt_Component::Serialize(CArchive& ar)
{
    int schema = kComponentSchema;
    OCFF::SerializeSchema(ar, schema);
    ObStyleAtt::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(m_parent);
    else
        m_parent = static_cast<ObStyleAtt*>(ar.ReadReference(RUNTIME_CLASS(ObStyleAtt)));
}
