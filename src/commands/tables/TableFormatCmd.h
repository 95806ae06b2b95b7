#pragma once
// Sets the fill, transparency and borders of a range of cells. An empty
// range becomes the selection's cells when the selection has some, else
// the whole table, and stays fixed. Undone by a snapshot of the look of
// every cell of the range and of the object's fill.
#include "commands/tables/TableSelectionCmd.h"
#include "objects/tables/TableCellAttributes.h"
#include "platform/table/CCellBorder.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

class TableFormatCmd : public TableSelectionCmd {
public:
    // Borders by side mask (Table::CTable::kBorder... bits, one bit each).
    using Borders = std::vector<std::pair<unsigned, Table::CCellBorder>>;

    // The cell fill and transparency (null clears them) and the borders given.
    TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* fill, const OrvelGDI::CFill* transparency,
                   Borders borders, bool apply = true);
    // One fill and line style on all six borders; no cell fill.
    TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* lineFill, const OrvelGDI::CLineStyle* style,
                   bool apply = true);
    // The cell fill only.
    TableFormatCmd(const Table::CRange& range, const OrvelGDI::CFill* fill, bool apply = true);
    ~TableFormatCmd() override;

    std::wstring GetDescription(int) const override { return L"Table Cell Formatting"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    Table::CRange m_range;
    bool m_setFill = false;
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    Borders m_borders;
    bool m_apply;
    std::optional<TableCellAttributes> m_attributes;
};
