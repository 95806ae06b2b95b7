#pragma once
// Gives a table's cells a look HTML can show: cell fills other than plain
// colours and see-through cell fills go, and border lines drawn in a broken
// style become solid lines of the same width. The values change places with
// the cells' on do, undo and redo.
#include "commands/ExchangeCmd.h"
#include "platform/table/CCellBorder.h"

#include <memory>
#include <vector>

class TableObject;

class TableHtmlLookCmd : public ExchangeCmd {
public:
    explicit TableHtmlLookCmd(TableObject* table);
    ~TableHtmlLookCmd() override;

    // False when the cells already have such a look.
    bool HasChanges() const { return !m_changes.empty(); }
    std::wstring GetDescription(int) const override { return L"Convert Table to HTML Compatible"; }

protected:
    void Exchange() override;

private:
    // One value of one cell: a border side, or the fill (side -1).
    struct Change {
        int x, y, side;
        Table::CCellBorder border;
        std::unique_ptr<OrvelGDI::CFill> fill, transparency;
    };

    TableObject* m_table; // not owned
    std::vector<Change> m_changes;
};
