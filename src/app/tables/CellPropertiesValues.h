#pragma once
// What "Cell Properties" leaves for the selected cells, as plain values: a
// line and colour per edge that was set, the fill and transparency when
// chosen, the margins the user set, the angle when it changed. ApplyTo lays
// them over a range of a table's grid; the table-format command runs it
// between the cell snapshots of its undo.
#include "platform/geometry/CRect.h"
#include "platform/table/CRange.h"

#include <array>
#include <memory>

namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI
namespace Table {
class CTable;
}

struct CellPropertiesValues {
    CellPropertiesValues();
    ~CellPropertiesValues();
    CellPropertiesValues(CellPropertiesValues&&) noexcept;
    CellPropertiesValues& operator=(CellPropertiesValues&&) noexcept;

    // Per edge (left, top, right, bottom, inside vertical, inside
    // horizontal); null leaves the edge.
    std::array<std::unique_ptr<OrvelGDI::CLineStyle>, 6> edgeStyles;
    std::array<std::unique_ptr<OrvelGDI::CFill>, 6> edgeFills;
    std::unique_ptr<OrvelGDI::CFill> fill;
    std::unique_ptr<OrvelGDI::CFill> transparency;
    CRect margins;
    // The engine's side masks of the margins set (left 64, right 128, top 1,
    // bottom 8).
    unsigned marginMask = 0;
    bool angleChanged = false;
    int angle = 0;

    // What the pages open with for a range: per edge the line and colour
    // every cell on that edge shares (null when two differ), the common
    // fill and transparency, the first cell's margins with those all share.
    static CellPropertiesValues ReadCommon(const Table::CTable& table, const Table::CRange& range);

    // False for a range outside the table. Cells keep no rotation yet: the
    // angle is not laid.
    bool ApplyTo(Table::CTable& table, const Table::CRange& range) const;
};
