#pragma once
// Gives a table a new table format (or lays its own format over it again),
// changes its binding (left to right, right to left), or both; undo puts
// the cells, the format and the binding back.
#include "commands/tables/TableSelectionCmd.h"
#include "platform/kernel/CRefCount.h"

namespace Table {
class TableFormat;
}

class ChangeTableFormatCmd : public TableSelectionCmd {
public:
    // A null format lays the table's own format over it again.
    explicit ChangeTableFormatCmd(const Table::TableFormat* format);
    static Kernel::CPtr<ChangeTableFormatCmd> ForBinding(int binding);
    ChangeTableFormatCmd(const Table::TableFormat* format, int binding);
    ~ChangeTableFormatCmd() override;

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    ChangeTableFormatCmd() = default;
    void Finish(bool grow);
    // Undo and redo: the kept cells swapped in, the format and binding set.
    void Replay(const Table::TableFormat* format, int binding);

    Kernel::CPtr<Table::TableFormat> m_newFormat;
    Kernel::CPtr<Table::TableFormat> m_oldFormat;
    int m_oldBinding = 0;
    int m_newBinding = 0;
    bool m_changeBinding = false;
    bool m_changeFormat = false;
};
