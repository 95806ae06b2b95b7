#pragma once
// A table: a grid of cells with the positions of its column and row
// boundaries. Cells are addressed (column, row) from 0. The column limit
// LimX and the row limit LimY count the real columns and rows; the grid
// also holds a boundary column LimX and a boundary row LimY whose left and
// top borders are the table's right and bottom edges. Merged cells are
// ranges the first cell of which shows the text and the fill of all.
//
// The table makes its cells through its factory and tells its frame of each
// new cell; cell texts are stories of the table's story root.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "platform/table/CUnit.h"

#include <set>
#include <string>
#include <vector>

namespace Story {
class CColumn;
class CRoot;
} // namespace Story

namespace Table {

class CFactory;
class CTableFrame;
class TableFormat;

class CTable : public CObject, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(CTable)
public:
    static constexpr int kSchema = 0;
    enum Binding { kLeftToRight = 0, kRightToLeft = 1 };
    // Side masks for borders of a range.
    static constexpr unsigned kBorderLeft = 64;
    static constexpr unsigned kBorderTop = 1;
    static constexpr unsigned kBorderRight = 128;
    static constexpr unsigned kBorderBottom = 8;
    static constexpr unsigned kBorderInsideV = 32;
    static constexpr unsigned kBorderInsideH = 16;
    static constexpr unsigned kBorderAll = 64 | 1 | 128 | 8 | 32 | 16;
    // The size of a column or row made with no size to go by: an inch.
    static constexpr int kDefaultSize = 72000;
    // No column or row is made narrower than this.
    static constexpr int kMinSize = 100;

    CTable();
    // The other's grid with copies of its cells (their texts in the same
    // root); the frame is not copied.
    CTable(const CTable& other);
    // The other's grid, cells, format and settings in place of this one's;
    // the frame and story root stay this table's.
    CTable& operator=(const CTable& other);
    ~CTable() override;
    virtual Kernel::CPtr<CTable> Clone() const;

    virtual CFactory& GetFactory() const;
    CTableFrame* GetFrame() const { return m_frame; }
    virtual void SetFrame(CTableFrame* frame) { m_frame = frame; }
    Story::CRoot* GetRoot() const { return m_root; }
    // Every cell's story moves into the root (out of every root for null).
    virtual void SetRoot(Story::CRoot* root);
    const CUnit& GetUnit() const { return m_unit; }
    virtual void SetUnit(const CUnit& unit) { m_unit = unit; }
    const std::wstring& GetName() const { return m_name; }
    virtual void SetName(const std::wstring& name) { m_name = name; }
    int GetBinding() const { return m_binding; }
    void SetBinding(int binding) { m_binding = binding == kRightToLeft ? kRightToLeft : kLeftToRight; }

    // --- Grid ---
    int GetLimX() const { return m_limX; }
    int GetLimY() const { return m_limY; }
    bool IsEmpty() const { return m_limX == 0 || m_limY == 0; }
    CRange GetRange() const { return CRange(0, 0, m_limX, m_limY); }
    // Columns (rows) are added or taken at the end, then the positions are
    // scaled to the total size (when it is above 0).
    virtual void SetLimX(int columns, int width);
    virtual void SetLimY(int rows, int height);
    // The cell at (x, y), boundary cells included; null outside. With
    // `master`, the cell that starts the merged cell holding (x, y).
    CCell* GetCell(int x, int y, bool master = false) const;
    // The cell whose story it is; null for a story of no cell here.
    CCell* GetCellOfStory(const Story::CStory* story) const;
    CCell* GetCellOfColumn(const Story::CColumn* column) const;
    // Every cell of the real grid, rows outer.
    std::vector<CCell*> GetCells() const;

    // Boundary positions: x from 0 to LimX, y from 0 to LimY.
    int GetPosX(int x) const;
    int GetPosY(int y) const;
    int GetColWidth(int x) const { return GetPosX(x + 1) - GetPosX(x); }
    int GetRowHeight(int y) const { return GetPosY(y + 1) - GetPosY(y); }
    // Sets one column's width (row's height): the boundaries after it move.
    virtual void SetColWidth(int x, int width);
    virtual void SetRowHeight(int y, int height);
    // Moves one boundary; those after it keep their distances.
    void SetPosX(int x, int pos);
    void SetPosY(int y, int pos);
    CRect GetBBox() const;
    // The smallest height the row's single-row cells need.
    int GetMinRowHeight(int y);

    // Inserts `count` columns (rows) before column `at` (0 to LimX), each
    // as wide as the column they are inserted beside, with its cells'
    // formats but no text; merged cells across the place widen.
    bool InsX(int at, int count);
    bool InsY(int at, int count);
    // Columns (rows) of `count` cells of the bordering column's format at
    // the end.
    bool AppendX(int count) { return InsX(m_limX, count); }
    bool AppendY(int count) { return InsY(m_limY, count); }
    // Removes columns (rows) [at, at + count); merged cells shrink and those
    // wholly removed go.
    bool DelX(int at, int count);
    bool DelY(int at, int count);

    // --- Merged cells ---
    // With `merge`, the range becomes one cell: merged cells that meet it
    // are split first, and the texts of the covered cells are appended to
    // the first cell's, each as a paragraph. Otherwise every merged cell
    // inside the range is split. False for a range outside the grid.
    virtual bool SetRangeBreaks(const CRange& range, bool merge);
    // The merged cell holding (x, y); the cell alone when it is not merged.
    CRange GetMergedRange(int x, int y) const;
    // The last (side 3, 2) or first (side 0, 1) column or row of the merged
    // cell holding (x, y).
    int GetBreakEnd(int x, int y, int side) const;
    const std::vector<CRange>& GetMerges() const { return m_merges; }
    // Merged cells as they were kept (undo); ranges outside the grid or of
    // one cell are dropped.
    void SetMerges(const std::vector<CRange>& merges);
    // Every boundary position, 0 to LimX (LimY); setting takes a list of the
    // table's present length only.
    const std::vector<int>& GetPositionsX() const { return m_posX; }
    const std::vector<int>& GetPositionsY() const { return m_posY; }
    bool SetPositions(const std::vector<int>& posX, const std::vector<int>& posY);
    // The range grown until no merged cell crosses its edge.
    CRange ExpandToMerges(const CRange& range) const;

    // --- Order ---
    // Moves the cells of columns [x0, x1) between rows: row i takes the
    // cells that were in row order[i] (a permutation of every row). The
    // sizes stay with the places. False, and nothing moves, for a list that
    // is no permutation or when a merged cell spans rows or leaves the
    // columns (a merged cell of one row moves with it).
    bool SetRowOrder(const std::vector<int>& order, int x0, int x1);
    // The same for columns, over rows [y0, y1).
    bool SetColumnOrder(const std::vector<int>& order, int y0, int y1);

    // --- Borders and fills of ranges ---
    // Empties the cells of the range: with `everything` (paste kinds 255)
    // their format and borders go back to a new cell's too, else only the
    // text goes (kind 1).
    void Clear(const CRange& range, bool everything);
    // Copies the first row of the range down over the others (the first
    // column right); merged cells count by their first row (column).
    bool Fill(const CRange& range, bool down);
    // Sets the sides that the mask chooses (kBorder... bits) of the range.
    void SetBorder(const CRange& range, unsigned mask, const CCellBorder& border);
    void SetFill(const CRange& range, const OrvelGDI::CFill* fill, const OrvelGDI::CFill* transparency);

    // --- Composition ---
    // Places every cell's column and composes what changed (in the range).
    virtual void Recompose();
    void Recompose(const CRange& range);
    void Uncompose();
    bool IsComposed() const;
    // Rows [y0, y1) grow until the text of every cell ending in them fits;
    // the answer is by how much the table grew (0 when nothing had to).
    virtual int AllowForGrowthY(int y0, int y1);
    // Cells wrap their text: columns never grow for it.
    virtual int AllowForGrowthX(int x0, int x1);

    // --- Formats ---
    TableFormat* GetTableFormat() const { return m_format.get(); }
    // Keeps the format and lays it over the cells (with `apply`).
    virtual void SetTableFormat(const TableFormat* format, bool apply);
    void ReapplyTableFormat();

    // --- Changes of cell texts ---
    // A column of a cell composed again: the cell is marked changed.
    void OnChangeStory(const Story::CColumn* column);
    bool HasChanged() const { return !m_changed.empty(); }
    // The end of the running command: changed cells are laid out again once.
    virtual void NotifyCommandEnd();
    void RefreshChangedCells();

    // Same grid, positions, merges and cells.
    virtual bool IsEqual(const CTable& other, unsigned flags = 0) const;

    // Own version, limits, positions, unit, binding, name, merges and every
    // cell (boundary cells too) as an object of its class. A damaged record
    // throws and leaves the table as it was.
    void Serialize(CArchive& ar) override;

    // Swaps the cell at (x, y) for another (undo of cell changes); the cell
    // taken out is returned.
    Kernel::CPtr<CCell> ExchangeCell(int x, int y, Kernel::CPtr<CCell> cell);
    // The table's cells are all it owns of them: for loading and copies.
    void RenumberCells();

protected:
    // A new cell from the factory, its text made and its frame told.
    Kernel::CPtr<CCell> MakeCell(int x, int y, bool initial);
    void CopyContents(const CTable& other);
    // A cell leaves the grid: its frame hears of it, its text leaves the root.
    void LetCellGo(CCell& cell);
    // The frame hears of every cell as joining (after a copy or a load).
    void TellFrameOfCells();
    void ReleaseCells();
    // Makes the cells the grid lacks.
    void FillGrid(bool initial);
    void Resize(int columns, int rows);

private:
    int m_limX = 0;
    int m_limY = 0;
    std::vector<int> m_posX{0};
    std::vector<int> m_posY{0};
    // [y][x], LimY + 1 rows of LimX + 1 cells.
    std::vector<std::vector<Kernel::CPtr<CCell>>> m_cells{std::vector<Kernel::CPtr<CCell>>(1)};
    std::vector<CRange> m_merges;
    CUnit m_unit;
    int m_binding = kLeftToRight;
    std::wstring m_name;
    CTableFrame* m_frame = nullptr;
    Story::CRoot* m_root = nullptr;
    Kernel::CPtr<TableFormat> m_format;
    std::set<CCell*> m_changed;
};

} // namespace Table
