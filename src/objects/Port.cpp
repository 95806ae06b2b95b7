#include "objects/Port.h"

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
