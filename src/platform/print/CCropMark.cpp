#include "platform/print/CCropMark.h"

namespace OrvelUiGdi {

CRect CCropMark::DataExtents() const
{
    return m_transform.Applied(m_bleed).Normalized();
}

std::vector<CCropMark::Line> CCropMark::GetLines() const
{
    std::vector<Line> lines;
    const CRect& p = m_page;
    const int32_t outX = (m_bleed.left < p.left ? p.left - m_bleed.left : 0) + m_gap;
    const int32_t outY = (m_bleed.top < p.top ? p.top - m_bleed.top : 0) + m_gap;
    auto add = [&](CPoint a, CPoint b) { lines.push_back({m_transform.Applied(a), m_transform.Applied(b)}); };
    for (int32_t y : {p.top, p.bottom}) {
        if (m_edges & kLeft)
            add({p.left - outX - m_size, y}, {p.left - outX, y});
        if (m_edges & kRight)
            add({p.right + outX, y}, {p.right + outX + m_size, y});
    }
    for (int32_t x : {p.left, p.right}) {
        if (m_edges & kTop)
            add({x, p.top - outY - m_size}, {x, p.top - outY});
        if (m_edges & kBottom)
            add({x, p.bottom + outY}, {x, p.bottom + outY + m_size});
    }
    return lines;
}

CRect CCropMark::Extents() const
{
    CRect all = DataExtents();
    all |= m_transform.Applied(m_page).Normalized();
    for (const Line& l : GetLines())
        all |= CRect(std::min(l.from.x, l.to.x), std::min(l.from.y, l.to.y), std::max(l.from.x, l.to.x) + 1,
                     std::max(l.from.y, l.to.y) + 1);
    return all;
}

} // namespace OrvelUiGdi
