#include "visitors/LayoutBBoxVisitor.h"

#include <cmath>

bool LayoutBBoxVisitor::VisitLine(Story::CColumn&, const Story::CLine& line, size_t)
{
    // Outward to whole units, so the box holds every part of the line.
    const CRect part(static_cast<int32_t>(std::floor(line.left)), static_cast<int32_t>(std::floor(line.top)),
                     static_cast<int32_t>(std::ceil(line.right)), static_cast<int32_t>(std::ceil(line.bottom)));
    const CRect sum = m_box;
    m_box.UnionRect(sum, part);
    return true;
}
