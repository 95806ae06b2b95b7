#pragma once
// QuickFill: the selected cells (the source) dragged over more cells (the
// target). Dragging on extends the source's pattern over the new cells,
// continuing number series (1, 2 -> 3, 4; "Item 1" -> "Item 2") when asked,
// else repeating the source's cells; dragging back inside the source
// empties the cells it leaves.
#include "platform/table/CRange.h"

#include <optional>
#include <string>
#include <vector>

namespace Table {

class CTable;

class CAutoFill {
public:
    explicit CAutoFill(CTable& table) : m_table(table) {}

    // The target grows or shrinks the source along one direction only, and
    // both lie in the table.
    static bool CanPerformFill(const CTable& table, const CRange& source, const CRange& target, bool series);
    // The cells a fill changes.
    static CRange GetAffectedRange(const CRange& target, const CRange& source) { return target | source; }
    bool FillTo(const CRange& target, const CRange& source, bool series);

    // The values that follow a line of texts: its numbers' step continued,
    // or none when the texts are not one number series.
    static std::optional<std::vector<std::wstring>> ContinueSeries(const std::vector<std::wstring>& texts, int count,
                                                                   bool backwards);

private:
    CTable& m_table;
};

} // namespace Table
