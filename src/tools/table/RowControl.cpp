#include "tools/table/RowControl.h"

#include "platform/table/CTable.h"

#include <cstdlib>

int RowControl::ItemCount() const
{
    const Table::CTable* table = GetTable();
    return table ? table->GetLimY() : 0;
}

int RowControl::GetBarWidth() const
{
    return Px(kRowBarBase + kRowBarPerChar * static_cast<int>(RowTag(ItemCount()).size()));
}

CRect RowControl::GetBarRect() const
{
    const CRect t = TableRect();
    const int width = GetBarWidth();
    const Table::CTable* table = GetTable();
    const CRect& visible = Visible();
    if (table && table->GetBinding() != Table::CTable::kLeftToRight) {
        CRect bar(t.right + Px(kGap), t.top, t.right + Px(kGap) + width, t.bottom);
        if (!visible.IsRectEmpty() && t.left + Px(kGap) + width < visible.right && bar.right > visible.right) {
            bar.right = visible.right;
            bar.left = bar.right - width;
        }
        return bar;
    }
    CRect bar(t.left - Px(kGap) - width, t.top, t.left - Px(kGap), t.bottom);
    if (!visible.IsRectEmpty() && visible.left < t.right - Px(kGap) - width && visible.left > bar.left) {
        bar.left = visible.left;
        bar.right = bar.left + width;
    }
    return bar;
}

CRect RowControl::GetItemRect(int index) const
{
    const Table::CTable* table = GetTable();
    CRect bar = GetBarRect();
    if (!table || index < 0 || index >= table->GetLimY())
        return {};
    bar.top = table->GetPosY(index);
    bar.bottom = table->GetPosY(index + 1);
    return bar;
}

CRect RowControl::GetButtonRect(int index) const
{
    const CRect item = GetItemRect(index);
    if (item.IsRectEmpty())
        return {};
    const int size = Px(kButtonSize);
    const Table::CTable* table = GetTable();
    // Just outside the bar, on the table's side.
    if (table->GetBinding() != Table::CTable::kLeftToRight)
        return CRect(item.left - size, item.top, item.left, item.top + size);
    return CRect(item.right, item.top, item.right + size, item.top + size);
}

int RowControl::IndexAt(const CPoint& point) const
{
    const Table::CTable* table = GetTable();
    if (!table || table->GetLimY() == 0)
        return -1;
    for (int i = 0; i < table->GetLimY(); ++i)
        if (table->GetPosY(i + 1) >= point.y)
            return i;
    return table->GetLimY() - 1;
}

int RowControl::HitTestItem(const CPoint& point) const
{
    if (GetBarRect().PtInRect(point))
        return IndexAt(point);
    return HitTestButton(point);
}

int RowControl::HitTestButton(const CPoint& point) const
{
    const int index = GetHoverIndex();
    return index >= 0 && GetButtonRect(index).PtInRect(point) ? index : -1;
}

int RowControl::HitTestDivider(const CPoint& point) const
{
    const Table::CTable* table = GetTable();
    const CRect bar = GetBarRect();
    // Only in the bar: inside the table a row line belongs to its cells.
    if (!table || point.x < bar.left || point.x > bar.right)
        return -1;
    for (int i = 0; i <= table->GetLimY(); ++i)
        if (std::abs(point.y - table->GetPosY(i)) <= Px(kDividerHalfWidth))
            return i;
    return -1;
}

CRect RowControl::GetCornerRect() const
{
    const CRect bar = GetBarRect();
    return CRect(bar.left, bar.bottom, bar.right, bar.bottom + Px(kButtonSize));
}

bool RowControl::GetResizeLimits(int divider, int& minimum, int& maximum) const
{
    Table::CTable* table = GetTable();
    if (!table || divider < 0 || divider > table->GetLimY())
        return false;
    minimum = divider >= 1 ? table->GetPosY(divider - 1) + table->GetMinRowHeight(divider - 1) : kNoLowerLimit;
    if (divider < table->GetLimY())
        maximum = table->GetPosY(divider + 1) - table->GetMinRowHeight(divider);
    else
        maximum = table->GetPosY(divider); // the table's edge: held still when its size is kept
    return true;
}
