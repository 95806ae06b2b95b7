#pragma once
// A header bar shown beside a table edited in place: one item per column
// (ColControl) or row (RowControl), labelled with the column or row tag,
// with dividers between items, a small button on the hovered item and a
// corner button. The bars only measure, hit-test and draw; the table edit
// tool decides what a click or a drag does. Everything is in the table
// object's coordinates; sizes given in client pixels are turned into those
// units through the view's scale, which the tool keeps up to date.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/table/CRange.h"

#include <cstdint>
#include <string>

class TableObject;
namespace OrvelGDI {
class CRenderContext;
}
namespace Table {
class CTable;
}

class TableEditControl {
public:
    // Hover states the tool sets.
    enum Hover { kHoverNone = 0, kHoverDivider = 1, kHoverItem = 2, kHoverButton = 3, kHoverCorner = 4 };
    // Sizes in client pixels.
    static constexpr int kBarHeight = 16;
    static constexpr int kGap = 2;
    static constexpr int kDividerHalfWidth = 4;
    static constexpr int kButtonSize = 12;
    static constexpr int kCornerWidth = 12;
    static constexpr int kRowBarBase = 12;
    static constexpr int kRowBarPerChar = 6;
    // No lower limit for the first divider's drag.
    static constexpr int kNoLowerLimit = INT32_MIN;

    explicit TableEditControl(TableObject* table);
    virtual ~TableEditControl();
    TableEditControl(const TableEditControl&) = delete;
    TableEditControl& operator=(const TableEditControl&) = delete;

    // How many table units make a client pixel, and the view's visible area
    // in table coordinates.
    void SetViewMetrics(double unitsPerPixel, const CRect& visible);

    // Draws the bar (or, with `invalidateOnly`, only notes its area as the
    // last drawn one); `selected` marks whole selected columns or rows.
    virtual void Draw(OrvelGDI::CRenderContext& rc, bool invalidateOnly, const Table::CRange& selected,
                      bool full);
    virtual CRect GetBarRect() const = 0;
    virtual CRect GetItemRect(int index) const = 0;
    virtual CRect GetButtonRect(int index) const = 0;
    virtual int HitTestItem(const CPoint& point) const = 0;
    virtual int HitTestButton(const CPoint& point) const = 0;
    virtual int IndexAt(const CPoint& point) const = 0;
    virtual int HitTestDivider(const CPoint& point) const = 0;
    virtual CRect GetCornerRect() const = 0;
    bool HitTestCorner(const CPoint& point) const;
    virtual std::wstring GetLabel(int index) const = 0;
    // The range a divider can be dragged in; false for no such divider.
    virtual bool GetResizeLimits(int divider, int& minimum, int& maximum) const = 0;

    void SetHover(int state, int index);
    int GetHoverIndex() const { return m_hoverIndex; }
    int GetHoverState() const { return m_hoverState; }
    // The bar moved since it was last drawn, or the hover changed.
    bool NeedsRedraw() const;
    Table::CTable* GetTable() const;
    TableObject* GetTableObject() const { return m_tableObject; }

    // Column tags A to Z, AA...; row tags from 1.
    static std::wstring ColumnTag(int index);
    static std::wstring RowTag(int index);

protected:
    int Px(int pixels) const;
    // The table's own box.
    CRect TableRect() const;
    const CRect& Visible() const { return m_visible; }
    virtual int ItemCount() const = 0;
    virtual bool IsRow() const = 0;

private:
    TableObject* m_tableObject;
    double m_unitsPerPixel = 1;
    CRect m_visible;
    CRect m_lastBar;
    int m_hoverIndex = -1;
    int m_hoverState = kHoverNone;
    bool m_dirty = false;
};
