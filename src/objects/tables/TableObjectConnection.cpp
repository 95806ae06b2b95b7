#include "objects/tables/TableObjectConnection.h"

#include "objects/tables/TableObject.h"

TableObjectConnection::TableObjectConnection(TableObject* object) : Connection(object, false), m_object(object) {}

TableObjectConnection::~TableObjectConnection() = default;

bool TableObjectConnection::IsUnchanged() const
{
    if (!Connection::IsUnchanged())
        return false;
    for (const auto& cell : m_cells)
        if (!cell->IsUnchanged())
            return false;
    return true;
}

void TableObjectConnection::Capture()
{
    m_cells.clear();
    if (CTableProxy* table = m_object->GetTable())
        for (int x = 0; x <= table->GetLimX(); ++x)
            for (int y = 0; y <= table->GetLimY(); ++y)
                if (Table::CCell* cell = table->GetCell(x, y))
                    m_cells.push_back(cell->Disconnect());
    Connection::Capture();
}

void TableObjectConnection::Restore()
{
    Connection::Restore();
    for (const auto& cell : m_cells)
        cell->Restore();
}

void TableObjectConnection::DeleteObject()
{
    ClearCellConnections();
    Connection::DeleteObject();
}
