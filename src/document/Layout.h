#pragma once
// The layout guides of a page: margins, a grid of columns and rows with their
// gaps, a bleed, the facing-pages mirror flag, the centre-guides flag and a
// list of single grid guides.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <cstdint>
#include <vector>

class Page;
class Spread;
namespace OrvelGDI {
class CRenderContext;
}

// One grid guide: a column guide (two x edges) or a row guide (two y edges).
// A class of its own so that a guide can also be stored by itself.
class CGridGuides : public CObject {
    VT_DECLARE_SERIAL(CGridGuides)

public:
    CGridGuides() = default;
    CGridGuides(bool visible_, bool column_, int32_t x_, int32_t y_, int32_t gap_)
        : visible(visible_), column(column_), x(x_), y(y_), gap(gap_)
    {
    }
    CGridGuides(const CGridGuides&) = default;
    CGridGuides& operator=(const CGridGuides&) = default;

    bool visible = true;
    bool column = true;
    int32_t x = 0;
    int32_t y = 0;
    int32_t gap = 0;

    void SetX(int32_t value) { x = value; }
    void SetY(int32_t value) { y = value; }
    bool operator==(const CGridGuides& o) const
    {
        return visible == o.visible && column == o.column && x == o.x && y == o.y && gap == o.gap;
    }
    // The guide's record (its own schema word 0), also used inside the layout's list.
    void Serialize(CArchive& ar) override;

    // The page's margin rectangle with the page's top-left corner as origin.
    static CRect GetContentRect(const Page& page);
    // The area the guide covers at (x, y) on the page, in spread coordinates:
    // its two lines, at most the content's span apart.
    CRect GetAreaAt(const Page& page, int32_t x, int32_t y) const;
    // Update hint 10 for that area, when the spread has a document.
    void InvalidateAt(Spread* spread, const Page& page, int32_t x, int32_t y) const;
    // One line, or two a gap apart (at most the content's span), in "Margin Colour".
    void Draw(OrvelGDI::CRenderContext& rc, const Page& page) const;
};
using CGridGuidesArray = std::vector<CGridGuides>;

class Layout : public CObject, public IPropHandler {
    VT_DECLARE_SERIAL(Layout)

public:
    // Schema 4 adds the centre-guides flag, so that copies through the
    // archive (settings, clipboard) keep it.
    static constexpr int kSchema = 4;
    static constexpr int32_t kDefaultGap = 9000; // 1/8 inch
    // IsEqualWithFlags: only columns, rows and mirror count.
    static constexpr unsigned kCompareGridOnly = 0x10;

    Layout() = default;
    Layout(const Layout& other);
    Layout& operator=(const Layout& other) { Assign(other); return *this; }
    virtual void Assign(const Layout& other);
    std::unique_ptr<Layout> CreateCopy() const { return std::make_unique<Layout>(*this); }

    const CRect& GetMargins() const { return m_margins; }
    void SetMargins(const CRect& margins) { m_margins = margins; }
    int32_t GetColumns() const { return m_columns; }
    void SetColumns(int32_t columns) { m_columns = columns; }
    int32_t GetRows() const { return m_rows; }
    void SetRows(int32_t rows) { m_rows = rows; }
    int32_t GetRowGap() const { return m_rowGap; }
    void SetRowGap(int32_t gap) { m_rowGap = gap; }
    int32_t GetColGap() const { return m_colGap; }
    void SetColGap(int32_t gap) { m_colGap = gap; }
    bool GetMirror() const { return m_mirror; }
    void SetMirror(bool mirror) { m_mirror = mirror; }
    int32_t GetBleed() const { return m_bleed; }
    void SetBleed(int32_t bleed) { m_bleed = bleed; }
    bool GetCentreGuides() const { return m_centreGuides; }
    void SetCentreGuides(bool on) { m_centreGuides = on; }

    int GetGridGuideCount() const { return static_cast<int>(m_gridGuides.size()); }
    // Null when `index` is out of range.
    const CGridGuides* GetGridGuide(int index) const;
    CGridGuides* GetGridGuide(int index);
    // An index past the end first grows the list with default guides.
    // A negative index throws CInvalidArgException.
    void InsertGridGuide(const CGridGuides& guide, int index);
    // Throws CInvalidArgException outside the list.
    void RemoveGridGuide(int index);

    virtual bool IsEqual(const Layout& other) const;
    virtual bool IsDifferent(const Layout& other) const { return !IsEqual(other); }
    bool IsEqualWithFlags(const Layout& other, unsigned flags) const;

    // Page orientation changes turn the guides with the page.
    void TurnTopToLeft();
    void TurnBottomToLeft();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Layout"; }

private:
    void Turn(bool topToLeft);

    CRect m_margins;
    int32_t m_columns = 1;
    int32_t m_rows = 1;
    int32_t m_rowGap = kDefaultGap;
    int32_t m_colGap = kDefaultGap;
    bool m_mirror = false;
    int32_t m_bleed = 0;
    bool m_centreGuides = false;
    CGridGuidesArray m_gridGuides;
};
