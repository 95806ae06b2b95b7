#pragma once
// Where a table object sat, for taking it out of the document and putting
// it back: besides its place in the tree, every cell's story, which leaves
// the story root with the table and comes back with it.
#include "objects/Connection.h"
#include "platform/table/CCellConnection.h"

#include <vector>

class TableObject;

class TableObjectConnection : public Connection {
public:
    explicit TableObjectConnection(TableObject* object);
    ~TableObjectConnection() override;

    // The tree place holds and every cell's story is where it was taken from.
    bool IsUnchanged() const override;
    // Every cell (column by column, boundary cells too) lets its story go,
    // then the object leaves its tree.
    void Capture() override;
    // The object comes back, then every cell's story.
    void Restore() override;
    // The cell records go before the object does.
    void DeleteObject() override;
    void ClearCellConnections() { m_cells.clear(); }
    size_t GetCellConnectionCount() const { return m_cells.size(); }

private:
    TableObject* m_object;
    std::vector<Kernel::CPtr<Table::CCellConnection>> m_cells;
};
