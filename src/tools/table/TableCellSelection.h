#pragma once
// The cells a table edit selects: a range and its active cell, with the
// moves the keys make (to the next, previous, lower and upper cell, merged
// cells counting as one) and the ways a range grows or shrinks by a key, a
// header drag or the fill handle. Works on the table only to read it.
#include "platform/geometry/CPoint.h"
#include "platform/table/CRange.h"

namespace Table {
class CTable;
}

class TableCellSelection {
public:
    const Table::CRange& GetRange() const { return m_range; }
    CPoint GetActive() const { return m_active; }
    bool IsEmpty() const { return m_range.IsEmpty(); }
    // More than one cell: a merged cell selected is one cell.
    bool IsMultiCell() const;
    // The range, or for a single cell its whole merged cell.
    Table::CRange GetEffectiveRange(const Table::CTable& table) const;

    void Set(const Table::CRange& range, CPoint active);
    // The one cell (its merged cell's origin) as the range and active cell.
    void SelectCell(const Table::CTable& table, int x, int y);
    void Clear();
    // The range from the active cell to the cell, grown over merged cells;
    // false when it did not change.
    bool ExtendTo(const Table::CTable& table, CPoint cell);
    // Whole rows y0 to y1 or whole columns (the first cell active).
    void SelectRows(const Table::CTable& table, int y0, int y1);
    void SelectColumns(const Table::CTable& table, int x0, int x1);
    bool SpansWholeRows(const Table::CTable& table) const;
    bool SpansWholeColumns(const Table::CTable& table) const;

    // The cell moves of the keys; false when there is no cell that way.
    bool MoveToCellBelow(const Table::CTable& table);
    bool MoveToCellAbove(const Table::CTable& table);
    // Row by row across: the next (previous) cell that is not part of the
    // active merged cell and, with `originsOnly`, starts its merged cell.
    bool MoveToNextCell(const Table::CTable& table, bool originsOnly);
    bool MoveToPreviousCell(const Table::CTable& table, bool originsOnly);
    // The Shift-arrow steps: with `extend` the range shrinks towards the
    // active cell or grows away from it; without, the active cell moves one
    // step and becomes the range.
    enum Direction { kLeft, kRight, kUp, kDown };
    bool Extend(const Table::CTable& table, Direction direction, bool extend);

    // The fill handle dragged from `anchor` to `pointer` (cells, clamped to
    // the table): the range grown towards the pointer along the axis of the
    // larger distance (rows on a tie), then over merged cells on its edges.
    Table::CRange GrowFill(const Table::CTable& table, CPoint anchor, CPoint pointer) const;
    // Where the range lands when the cell pressed in it is dragged to
    // `pointer`: never left of or above the table, cut at its far edges.
    Table::CRange MoveDestination(const Table::CTable& table, CPoint pressed, CPoint pointer) const;

    // The cell nearest a point in table coordinates, clamped to the table.
    static CPoint CellNear(const Table::CTable& table, CPoint point);

private:
    // Row by row, one cell on in the step's direction (1 or -1).
    bool MoveByCell(const Table::CTable& table, bool originsOnly, int step);
    Table::CRange m_range;
    CPoint m_active;
};
