#pragma once
// What the Table page of the formats editor edits: the cell formats of a
// table format and the areas of a small sample grid painted with them. The
// sample has C columns by R rows with first and last columns and header and
// footer rows (the border counts); painting an area cuts the areas below
// it. Saving turns each area into a cell rule that keeps the header,
// footer, first and last columns in place in a table of any size and bands
// the body; loading turns the rules back into areas.
#include "platform/geometry/CRect.h"
#include "platform/table/CellFormat.h"

#include <vector>

namespace Table {
class CellRule;
class TableFormat;
} // namespace Table

class TableFormatAreas {
public:
    static constexpr int kMaxLines = 10;

    struct Area {
        CRect rect;          // grid cells, right and bottom excluded
        int format = -1;     // index into the cell formats; -1 for none
    };

    // --- The sample grid ---
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    // First columns (left), header rows (top), last columns (right),
    // footer rows (bottom).
    const CRect& GetBorders() const { return m_borders; }
    void SetBorders(const CRect& borders) { m_borders = borders; }
    // The area holding a cell; -1 for none.
    int AreaAt(int x, int y) const;
    // A fresh grid of the size, every cell unassigned, no borders, no areas.
    void ResetGrid(int columns, int rows);

    // --- Cell formats and areas ---
    const std::vector<Table::CellFormat>& GetCellFormats() const { return m_formats; }
    std::vector<Table::CellFormat>& CellFormats() { return m_formats; }
    const std::vector<Area>& GetAreas() const { return m_areas; }
    void AddCellFormat(const Table::CellFormat& format) { m_formats.push_back(format); }
    // The areas using it lose their format; later indices move down.
    void DeleteCellFormat(int index);
    bool IsProtected() const { return m_protected; }

    // Paints the selected rectangles with a cell format (-1 for none): the
    // areas below are cut, then compacted.
    void ApplyCellFormat(const std::vector<CRect>& selection, int format);
    // Drops areas that no cell holds any more and renumbers the rest.
    void CompactAreas();
    // The cell format of the single area the selection lies in; -1 when the
    // selection is empty or spans more than one area or none.
    int FormatOfSelection(const std::vector<CRect>& selection) const;
    // The fill a grid cell shows: that of the lowest-numbered area with a
    // cell format whose rectangle holds the cell.
    const OrvelGDI::CFill* GetFillAt(int x, int y) const;

    // Rows and columns are added and removed before the footer rows (last
    // columns); false at 10 or at 1.
    bool AddRow();
    bool RemoveRow();
    bool AddColumn();
    bool RemoveColumn();

    void LoadFromFormat(const Table::TableFormat& format);
    void SaveToFormat(Table::TableFormat& format);
    // The rule of one area (cut into pieces where it straddles the body's
    // edges), appended to the format.
    static void AddRuleForArea(Table::TableFormat& format, const CRect& area, int cellFormat, const CRect& borders,
                               const CSize& size);

private:
    void Paint(int area);
    int& Cell(int x, int y) { return m_grid[static_cast<size_t>(y * m_columns + x)]; }
    // The grid gets a line (removes one) at `at`, the areas' edges at or past
    // it moving; rows when `rows`.
    bool ChangeLines(bool rows, bool add);

    int m_columns = 1;
    int m_rows = 1;
    CRect m_borders;
    std::vector<int> m_grid{-1};
    std::vector<Table::CellFormat> m_formats;
    std::vector<Area> m_areas;
    bool m_protected = false;
};
