#include "web/visitors/TableRelocator.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/table/CCell.h"

int TableRelocator::VisitTableObject(Visited<TableObject> table)
{
    if (CTableProxy* cells = table->GetTable())
        for (Table::CCell* cell : cells->GetCells())
            RelocateCell(cell);
    return WALK_CONTINUE;
}

int TableRelocator::RelocateCell(Table::CCell* cell)
{
    cell->Relocate();
    return WALK_CONTINUE;
}
