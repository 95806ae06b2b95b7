#include "document/core/SpreadRect.h"

SpreadRect SpreadRect::Union(const SpreadRect& other) const
{
    if (m_spread != other.m_spread)
        return SpreadRect();
    CRect joined;
    joined.UnionRect(m_rect, other.m_rect);
    return SpreadRect(m_spread, joined);
}
