#include "objects/Link.h"

#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtBase.h"

namespace {

// Comparing an end compares its links in turn, whose ends lead back here;
// below the first level an end is matched by its class alone.
thread_local bool t_comparingEnds = false;

bool SameEnd(const DrawObject* a, const DrawObject* b, int flags)
{
    if (a == b)
        return true;
    if (!a || !b || a->GetRuntimeClass() != b->GetRuntimeClass())
        return false;
    if (a->IsConnector() || t_comparingEnds)
        return true;
    struct Nested {
        Nested() { t_comparingEnds = true; }
        ~Nested() { t_comparingEnds = false; }
    } nested;
    return a->IsSameAs(*b, static_cast<unsigned>(flags));
}

} // namespace

void Link::Transform(const O2DLtBase& transform)
{
    transform.ApplyTo(m_position);
}

bool Link::IsEquivalent(const Link& other, int flags) const
{
    if (m_fromPort != other.m_fromPort || m_toPort != other.m_toPort || m_position != other.m_position)
        return false;
    if (flags & 2)
        return m_pFrom == other.m_pFrom && m_pTo == other.m_pTo;
    return SameEnd(m_pFrom, other.m_pFrom, flags) && SameEnd(m_pTo, other.m_pTo, flags);
}
