#pragma once
// The column bar above an edited table.
#include "tools/table/TableEditControl.h"

class ColControl : public TableEditControl {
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
    std::wstring GetLabel(int index) const override { return ColumnTag(index); }
    bool GetResizeLimits(int divider, int& minimum, int& maximum) const override;

protected:
    int ItemCount() const override;
    bool IsRow() const override { return false; }
};
