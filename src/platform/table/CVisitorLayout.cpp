#include "platform/table/CVisitorLayout.h"

#include "platform/table/CTable.h"

namespace Table {

void CVisitorLayout::VisitTable(CTable& table)
{
    VisitRange(table, table.GetRange());
}

void CVisitorLayout::VisitRange(CTable& table, const CRange& range)
{
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x)
            if (CCell* cell = table.GetCell(x, y))
                VisitCell(*cell);
}

} // namespace Table
