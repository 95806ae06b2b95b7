#include "tools/table/ColControl.h"

#include "platform/table/CTable.h"

#include <algorithm>
#include <cstdlib>

int ColControl::ItemCount() const
{
    const Table::CTable* table = GetTable();
    return table ? table->GetLimX() : 0;
}

CRect ColControl::GetBarRect() const
{
    const CRect t = TableRect();
    CRect bar(t.left, t.top - Px(kGap + kBarHeight), t.right, t.top - Px(kGap));
    // The bar stays on screen while the table is scrolled up under the
    // window's top edge, until the table's bottom comes near.
    const int visibleTop = Visible().top;
    if (!Visible().IsRectEmpty() && visibleTop > bar.top && visibleTop < t.bottom - Px(kGap + kBarHeight)) {
        bar.top = visibleTop;
        bar.bottom = visibleTop + Px(kBarHeight);
    }
    return bar;
}

CRect ColControl::GetItemRect(int index) const
{
    const Table::CTable* table = GetTable();
    CRect bar = GetBarRect();
    if (!table || index < 0 || index >= table->GetLimX())
        return {};
    bar.left = table->GetPosX(index);
    bar.right = table->GetPosX(index + 1);
    return bar;
}

CRect ColControl::GetButtonRect(int index) const
{
    const CRect item = GetItemRect(index);
    if (item.IsRectEmpty())
        return {};
    const int size = Px(kButtonSize);
    const int top = item.top + (item.Height() - size) / 2;
    return CRect(item.right - size, top, item.right, top + size);
}

int ColControl::IndexAt(const CPoint& point) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (GetItemRect(i).PtInRect(point))
            return i;
    return -1;
}

int ColControl::HitTestItem(const CPoint& point) const
{
    return GetBarRect().PtInRect(point) ? IndexAt(point) : -1;
}

int ColControl::HitTestButton(const CPoint& point) const
{
    const int index = IndexAt(point);
    return index >= 0 && GetButtonRect(index).PtInRect(point) ? index : -1;
}

int ColControl::HitTestDivider(const CPoint& point) const
{
    const Table::CTable* table = GetTable();
    if (!table)
        return -1;
    const int top = TableRect().top;
    if (point.y < top - Px(kGap + kBarHeight) || point.y > top - Px(kGap))
        return -1;
    for (int i = 0; i <= table->GetLimX(); ++i)
        if (std::abs(point.x - table->GetPosX(i)) <= Px(kDividerHalfWidth))
            return i;
    return -1;
}

CRect ColControl::GetCornerRect() const
{
    const CRect bar = GetBarRect();
    const Table::CTable* table = GetTable();
    const int width = Px(kCornerWidth);
    if (table && table->GetBinding() != Table::CTable::kLeftToRight)
        return CRect(bar.left - width, bar.top, bar.left, bar.bottom);
    return CRect(bar.right, bar.top, bar.right + width, bar.bottom);
}

bool ColControl::GetResizeLimits(int divider, int& minimum, int& maximum) const
{
    Table::CTable* table = GetTable();
    if (!table || divider < 0 || divider > table->GetLimX())
        return false;
    // A column keeps room for its first cell's margins.
    auto narrowest = [table](int column) {
        const Table::CCell* cell = table->GetCell(column, 0);
        const int margins = cell ? cell->GetMargin().left + cell->GetMargin().right : 0;
        return std::max(Table::CTable::kMinSize, margins);
    };
    minimum = divider > 0 ? table->GetPosX(divider - 1) + narrowest(divider - 1) : kNoLowerLimit;
    if (divider < table->GetLimX())
        maximum = table->GetPosX(divider + 1) - narrowest(divider);
    else
        maximum = table->GetPosX(divider); // the table's edge: held still when its size is kept
    return true;
}
