#pragma once
// One cell of a table: its place in the grid, its own left and top borders
// (the right and bottom lines are its neighbours' left and top), its fills,
// margins and vertical alignment, and its text: a story composed through a
// layout into one column. The column is as wide as the cell inside its
// margins and as tall as the text needs, so the text's height is always
// known; drawing clips it to the cell.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/CCellBorder.h"

#include <memory>
#include <string>

namespace Story {
class CColumn;
class CLayout;
class CRoot;
class CStory;
} // namespace Story

namespace Table {

class CCellConnection;
class CFactory;
class CTable;

class CCell : public CObject, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(CCell)
public:
    static constexpr int kSchema = 0;
    // Sides: 0 left, 1 top, 2 bottom, 3 right.
    enum Side { kLeft = 0, kTop = 1, kBottom = 2, kRight = 3 };
    enum VAlign { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };
    // What Paste takes from the source cell.
    static constexpr unsigned kPasteText = 1;
    static constexpr unsigned kPasteFormat = 2;
    static constexpr unsigned kPasteBorders = 4;
    // Room the column leaves below the cell, so text never runs out of space.
    static constexpr int kTallColumn = 100000000;
    // A twentieth of an inch at 72000 units to the inch.
    static constexpr int kDefaultMargin = 3600;

    CCell();
    explicit CCell(CTable* table);
    // The other's settings and a copy of its text (its story's clone, in
    // the same story root); no table until the copy is placed.
    CCell(const CCell& other);
    CCell& operator=(const CCell&) = delete;
    ~CCell() override;
    virtual Kernel::CPtr<CCell> Clone() const;

    CTable* GetTable() const { return m_table; }
    void SetTable(CTable* table) { m_table = table; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetCoord(int x, int y)
    {
        m_x = x;
        m_y = y;
    }

    // --- Text ---
    bool HasStory() const { return m_story != nullptr; }
    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CLayout* GetLayout() const { return m_layout.get(); }
    // The first (only) column of the layout.
    Story::CColumn* GetColumn() const { return m_column.get(); }
    // Takes the story, layout and column as the cell's own (the layout joins
    // the story, the column the layout); a missing one is made by the
    // table's factory. The story joins the root when it is in none.
    void AttachStory(Kernel::CPtr<Story::CStory> story, Kernel::CPtr<Story::CLayout> layout,
                     Kernel::CPtr<Story::CColumn> column, Story::CRoot* root);
    // A new story, layout and column from the table's factory.
    void CreateStory(Story::CRoot* root);
    // The story leaves its root; it stays the cell's.
    void DetachRoot();
    void AttachRoot(Story::CRoot* root);
    bool HasText() const;
    std::wstring GetText() const;
    void SetText(const std::wstring& text);
    void AppendText(const std::wstring& text);
    void Clear();

    // --- Borders and fills ---
    // The cell's own border of the side: left and top are its own; bottom
    // and right are the neighbours' top and left (an empty border at the
    // table's edge).
    const CCellBorder& GetLocalBorder(int side) const;
    // The border drawn on that side; null where there is no neighbour to
    // hold a bottom or right line.
    const CCellBorder* GetBorder(int side) const;
    void SetBorder(int side, const CCellBorder& border);
    // The cell next to this one on the side; null at the edge.
    CCell* GetNeighbor(int side) const;
    const OrvelGDI::CFill* GetBrushFill() const { return m_brushFill.get(); }
    const OrvelGDI::CFill* GetBrushTransparency() const { return m_brushTransparency.get(); }
    void SetBrushFill(const OrvelGDI::CFill* fill);
    void SetBrushTransparency(const OrvelGDI::CFill* transparency);

    // --- Geometry ---
    // Margins inside the cell: left, top, right, bottom.
    const CRect& GetMargin() const { return m_margins; }
    void SetMargin(int left, int top, int right, int bottom);
    int GetVAlignType() const { return m_vAlign; }
    void SetVAlignType(int align) { m_vAlign = align; }
    bool IsGrowVertical() const { return m_growVertical; }
    void SetGrowVertical(bool on) { m_growVertical = on; }
    // The cell keeps its size: its text never grows its row.
    bool IsNoGrow() const { return m_noGrow; }
    void SetNoGrow(bool on) { m_noGrow = on; }
    // The role a format gives the cell (title, weekday, date, note...).
    int GetDesignation() const { return m_designation; }
    void SetDesignation(int designation) { m_designation = designation; }

    // The cell's own box, in table units.
    CRect GetBBox() const;
    // The box of the merged cell this one starts (its own box otherwise).
    CRect GetBrokenBBox() const;
    // Covered by a merged cell that another cell starts.
    bool IsBrokenInto() const;
    // The box the text flows in: the broken box inside the margins.
    CRect GetTextRect() const;
    // Moves the text inside the box for the vertical alignment.
    O2DLtGeneral GetTransform() const;

    // --- Composition ---
    // Gives the column the width of the text box; the layout composes again
    // when that changed.
    void UpdateCellRect();
    void Compose();
    void Uncompose();
    bool IsComposed() const;
    // The height of the composed text (composing first).
    int GetTextHeight();
    // The text's height with the top and bottom margins.
    int GetMinHeight();
    // The widest word of the composed text with the left and right margins:
    // the narrowest the cell can be without breaking a word.
    int GetMinWidth();

    // Takes what the flags say from the source cell.
    virtual void Paste(const CCell& source, unsigned what);
    // Settings and text the same.
    bool IsEqual(const CCell& other) const;
    // Re-reads what depends on the system's regional settings; cells
    // compute nothing from them, so their text is laid out again.
    void Relocate();

    // Lets the story go out of the document's story root until the returned
    // record restores it.
    Kernel::CPtr<CCellConnection> Disconnect();

    // Own version, borders, fills, margins, alignment, flags and the text's
    // story and layout. A read cell's story is in no root until its table
    // attaches one; its position comes from the table.
    void Serialize(CArchive& ar) override;

protected:
    // The factory that makes the layout of a story read from a record.
    virtual CFactory& GetLoadFactory() const;
    // The format of another cell: borders, fills, margins and alignment.
    void CopyFormat(const CCell& other);

private:
    CTable* m_table = nullptr;
    int m_x = 0;
    int m_y = 0;
    CCellBorder m_left;
    CCellBorder m_top;
    std::unique_ptr<OrvelGDI::CFill> m_brushFill;
    std::unique_ptr<OrvelGDI::CFill> m_brushTransparency;
    CRect m_margins{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    int m_vAlign = kAlignTop;
    bool m_growVertical = true;
    bool m_noGrow = false;
    int m_designation = 0;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
};

} // namespace Table
