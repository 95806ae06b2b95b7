#include "attributes/ObStyleAtt.h"

#include "attributes/ObStyle.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(ObStyleAtt, CObject, VERSIONABLE_SCHEMA | 10)

ObStyleAtt& ObStyleAtt::CopyFrom(const ObStyleAtt& other)
{
    m_id = other.m_id;
    return *this;
}

std::unique_ptr<ObStyleAtt> ObStyleAtt::Clone() const
{
    std::unique_ptr<CObject> object = GetRuntimeClass()->CreateObject();
    std::unique_ptr<ObStyleAtt> copy;
    if (object && object->IsKindOf(RUNTIME_CLASS(ObStyleAtt)))
        copy.reset(static_cast<ObStyleAtt*>(object.release()));
    else
        copy = std::make_unique<ObStyleAtt>();
    copy->CopyFrom(*this);
    return copy;
}

bool ObStyleAtt::IsSameAs(const ObStyleAtt* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return GetRuntimeClass() == other->GetRuntimeClass() && m_id == other->m_id;
}

bool ObStyleAtt::IsIncludedIn(const ObStyle& style) const
{
    return style.GetAttBools().Contains(m_id);
}

void ObStyleAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsDWord(ar, m_id);
}

bool ObStyleAtt::GetProperties(IClassProperty* bag) const
{
    PropWriteDword(bag, L"AttBool", m_id, 0);
    return true;
}

bool ObStyleAtt::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"AttBool", m_id, 0u);
    return true;
}
