#pragma once
// The row bar beside an edited table: left of it, or right of it for a
// right-to-left table.
#include "tools/table/TableEditControl.h"

class RowControl : public TableEditControl {
public:
    using TableEditControl::TableEditControl;

    CRect GetBarRect() const override;
    CRect GetItemRect(int index) const override;
    CRect GetButtonRect(int index) const override;
    int HitTestItem(const CPoint& point) const override;
    int HitTestButton(const CPoint& point) const override;
    int IndexAt(const CPoint& point) const override;
    int HitTestDivider(const CPoint& point) const override;
    CRect GetCornerRect() const override;
    std::wstring GetLabel(int index) const override { return RowTag(index); }
    bool GetResizeLimits(int divider, int& minimum, int& maximum) const override;
    // The bar's width: room for the label of the last row and one more.
    int GetBarWidth() const;

protected:
    int ItemCount() const override;
    bool IsRow() const override { return true; }
};
