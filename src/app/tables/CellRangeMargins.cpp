#include "app/tables/CellRangeMargins.h"

#include "platform/table/CTable.h"

CellRangeMargins CellRangeMargins::Read(const Table::CTable& table, const Table::CRange& range)
{
    CellRangeMargins out;
    bool first = true;
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            if (!cell || x >= table.GetLimX() || y >= table.GetLimY())
                continue;
            const CRect& m = cell->GetMargin();
            if (first) {
                out.margins = m;
                first = false;
                continue;
            }
            if (m.left != out.margins.left)
                out.shared &= ~kLeft;
            if (m.right != out.margins.right)
                out.shared &= ~kRight;
            if (m.top != out.margins.top)
                out.shared &= ~kTop;
            if (m.bottom != out.margins.bottom)
                out.shared &= ~kBottom;
        }
    return out;
}

CRect CellRangeMargins::Merge(const CRect& own, const CRect& page, unsigned set)
{
    CRect out = own;
    if (set & kLeft)
        out.left = page.left;
    if (set & kRight)
        out.right = page.right;
    if (set & kTop)
        out.top = page.top;
    if (set & kBottom)
        out.bottom = page.bottom;
    return out;
}
