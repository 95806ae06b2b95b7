#include "objects/tables/TableFormatVisitor.h"

#include "objects/tables/TableObject.h"

int TableFormatVisitor::VisitTableObject(Visited<TableObject> table)
{
    // Calendar tables reach here through their default slot.
    const Table::TableFormat* format = table->GetTableFormat();
    if (format && !m_formats.GetByGuid(format->GetGuid()))
        m_formats.Replace(format->Clone());
    return WALK_CONTINUE;
}
