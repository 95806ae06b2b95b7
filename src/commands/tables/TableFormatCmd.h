#pragma once
// Sets the fill, transparency and borders of a range of cells, or makes the
// table's texts HTML text or not (its story option). An empty range becomes
// the selection's cells when the selection has some, else the whole table,
// and stays fixed. Undone by a snapshot of the look of every cell of the
// range and of the object's fill.
#include "commands/tables/TableSelectionCmd.h"
#include "objects/tables/TableCellAttributes.h"
#include "platform/table/CCellBorder.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TableObject;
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
    // The story option: the cells' texts are HTML text (or not).
    static Kernel::CPtr<TableFormatCmd> ForHtmlText(bool html);
    ~TableFormatCmd() override;

    std::wstring GetDescription(int) const override
    {
        return m_storyOption ? L"Table AutoFormat" : L"Table Cell Formatting";
    }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    TableFormatCmd() = default;
    // The story option given, and after each run the one it replaced.
    void SwapStoryOption(TableObject& object);
    void Change();
    void Revert();

    Table::CRange m_range;
    std::optional<bool> m_storyOption;
    bool m_setFill = false;
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    Borders m_borders;
    bool m_apply = true;
    std::optional<TableCellAttributes> m_attributes;
};
