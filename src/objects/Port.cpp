#include "objects/Port.h"

#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtBase.h"

void Port::Transform(const O2DLtBase& transform)
{
    transform.ApplyTo(m_position);
}

bool Port::IsEquivalent(const Port& other, int flags) const
{
    if (m_position != other.m_position)
        return false;
    return flags != 2 || m_pOwner == other.m_pOwner;
}

void Port::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pOwner);
        ar << m_position.x << m_position.y;
    } else {
        // The owner is read before its ports; a new object here would have no owner.
        m_pOwner = static_cast<DrawObject*>(ar.ReadReference(RUNTIME_CLASS(DrawObject)));
        ar >> m_position.x >> m_position.y;
    }
}
