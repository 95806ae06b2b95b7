#include "objects/Link.h"

#include "platform/geometry/O2DLtBase.h"

void Link::Transform(const O2DLtBase& transform)
{
    transform.ApplyTo(m_position);
}
