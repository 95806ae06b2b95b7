#include "tools/table/TableCellSelection.h"

#include "platform/table/CTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

Table::CRange CellRange(int x, int y)
{
    return {x, y, x + 1, y + 1};
}

// One Shift-arrow step along an axis: the edge on the far side of the
// active line comes back towards it first, else the near edge moves out.
void StepRangeEdge(int& low, int& high, int active, int limit, bool forward)
{
    if (forward) {
        if (low < active)
            ++low;
        else if (high < limit)
            ++high;
    } else {
        if (active < high - 1)
            --high;
        else if (low > 0)
            --low;
    }
}

} // namespace

bool TableCellSelection::IsMultiCell() const
{
    return !m_range.IsEmpty() && m_range.Width() * m_range.Height() > 1;
}

Table::CRange TableCellSelection::GetEffectiveRange(const Table::CTable& table) const
{
    if (m_range.Width() == 1 && m_range.Height() == 1)
        return table.GetMergedRange(m_range.x0, m_range.y0);
    return m_range;
}

void TableCellSelection::Set(const Table::CRange& range, CPoint active)
{
    m_range = range;
    m_active = active;
}

void TableCellSelection::SelectCell(const Table::CTable& table, int x, int y)
{
    const Table::CRange merged = table.GetMergedRange(x, y);
    m_active = CPoint(merged.x0, merged.y0);
    m_range = CellRange(merged.x0, merged.y0);
}

void TableCellSelection::Clear()
{
    m_range = {};
    m_active = CPoint();
}

bool TableCellSelection::ExtendTo(const Table::CTable& table, CPoint cell)
{
    const Table::CRange spanned = table.ExpandToMerges(CellRange(m_active.x, m_active.y) | CellRange(cell.x, cell.y));
    if (spanned == m_range)
        return false;
    m_range = spanned;
    return true;
}

void TableCellSelection::SelectRows(const Table::CTable& table, int y0, int y1)
{
    const int top = std::clamp(std::min(y0, y1), 0, std::max(0, table.GetLimY() - 1));
    const int bottom = std::clamp(std::max(y0, y1), 0, std::max(0, table.GetLimY() - 1));
    m_range = table.ExpandToMerges({0, top, table.GetLimX(), bottom + 1});
    m_active = CPoint(0, top);
}

void TableCellSelection::SelectColumns(const Table::CTable& table, int x0, int x1)
{
    const int left = std::clamp(std::min(x0, x1), 0, std::max(0, table.GetLimX() - 1));
    const int right = std::clamp(std::max(x0, x1), 0, std::max(0, table.GetLimX() - 1));
    m_range = table.ExpandToMerges({left, 0, right + 1, table.GetLimY()});
    m_active = CPoint(left, 0);
}

bool TableCellSelection::SpansWholeRows(const Table::CTable& table) const
{
    return !m_range.IsEmpty() && m_range.x0 == 0 && m_range.x1 == table.GetLimX();
}

bool TableCellSelection::SpansWholeColumns(const Table::CTable& table) const
{
    return !m_range.IsEmpty() && m_range.y0 == 0 && m_range.y1 == table.GetLimY();
}

bool TableCellSelection::MoveToCellBelow(const Table::CTable& table)
{
    const Table::CRange own = table.GetMergedRange(m_active.x, m_active.y);
    for (int y = m_active.y + 1; y < table.GetLimY(); ++y)
        if (!own.Contains(m_active.x, y)) {
            SelectCell(table, m_active.x, y);
            return true;
        }
    return false;
}

bool TableCellSelection::MoveToCellAbove(const Table::CTable& table)
{
    const Table::CRange own = table.GetMergedRange(m_active.x, m_active.y);
    if (own.y0 == 0)
        return false;
    SelectCell(table, own.x0, own.y0 - 1);
    return true;
}

bool TableCellSelection::MoveToNextCell(const Table::CTable& table, bool originsOnly)
{
    return MoveByCell(table, originsOnly, 1);
}

bool TableCellSelection::MoveToPreviousCell(const Table::CTable& table, bool originsOnly)
{
    return MoveByCell(table, originsOnly, -1);
}

bool TableCellSelection::MoveByCell(const Table::CTable& table, bool originsOnly, int step)
{
    const Table::CRange own = table.GetMergedRange(m_active.x, m_active.y);
    const int columns = table.GetLimX();
    const int cells = columns * table.GetLimY();
    for (int i = m_active.y * columns + m_active.x + step; i >= 0 && i < cells; i += step) {
        const int x = i % columns;
        const int y = i / columns;
        if (own.Contains(x, y))
            continue;
        const Table::CRange merged = table.GetMergedRange(x, y);
        if (originsOnly && (merged.x0 != x || merged.y0 != y))
            continue;
        SelectCell(table, x, y);
        return true;
    }
    return false;
}

bool TableCellSelection::Extend(const Table::CTable& table, Direction direction, bool extend)
{
    Table::CRange range = GetEffectiveRange(table);
    if (range.IsEmpty())
        return false;
    if (!extend) {
        CPoint to = m_active;
        switch (direction) {
        case kLeft: to.x = std::max(0, to.x - 1); break;
        case kRight: to.x = std::min(table.GetLimX() - 1, to.x + 1); break;
        case kUp: to.y = std::max(0, to.y - 1); break;
        case kDown: to.y = std::min(table.GetLimY() - 1, to.y + 1); break;
        }
        const Table::CRange before = m_range;
        m_active = to;
        m_range = CellRange(to.x, to.y);
        return !(before == m_range);
    }
    const bool across = direction == kLeft || direction == kRight;
    const bool forward = direction == kRight || direction == kDown;
    if (across)
        StepRangeEdge(range.x0, range.x1, m_active.x, table.GetLimX(), forward);
    else
        StepRangeEdge(range.y0, range.y1, m_active.y, table.GetLimY(), forward);
    range = table.ExpandToMerges(range);
    if (range == m_range)
        return false;
    m_range = range;
    return true;
}

CPoint TableCellSelection::CellNear(const Table::CTable& table, CPoint point)
{
    int x = 0;
    while (x < table.GetLimX() - 1 && point.x >= table.GetPosX(x + 1))
        ++x;
    int y = 0;
    while (y < table.GetLimY() - 1 && point.y >= table.GetPosY(y + 1))
        ++y;
    return CPoint(x, y);
}

Table::CRange TableCellSelection::GrowFill(const Table::CTable& table, CPoint anchor, CPoint pointer) const
{
    Table::CRange fill = m_range;
    if (fill.IsEmpty())
        return fill;
    const int dx = std::abs(pointer.x - anchor.x);
    const int dy = std::abs(pointer.y - anchor.y);
    if (dx > dy) {
        fill.x0 = std::min(fill.x0, pointer.x);
        fill.x1 = std::max(fill.x1, pointer.x + 1);
    } else {
        fill.y0 = std::min(fill.y0, pointer.y);
        fill.y1 = std::max(fill.y1, pointer.y + 1);
    }
    fill.Clip(table.GetRange());
    return table.ExpandToMerges(fill);
}

Table::CRange TableCellSelection::MoveDestination(const Table::CTable& table, CPoint pressed, CPoint pointer) const
{
    if (m_range.IsEmpty())
        return {};
    const int left = std::max(0, pointer.x - (pressed.x - m_range.x0));
    const int top = std::max(0, pointer.y - (pressed.y - m_range.y0));
    Table::CRange moved(left, top, left + m_range.Width(), top + m_range.Height());
    moved.Clip(table.GetRange());
    return moved;
}
