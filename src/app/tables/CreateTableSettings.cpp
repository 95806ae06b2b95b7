#include "app/tables/CreateTableSettings.h"

#include "objects/tables/TableObject.h"

#include <algorithm>

CreateTableSettings CreateTableSettings::FromDrag(const CSize& dragged)
{
    CreateTableSettings settings;
    settings.columns = std::max(1, dragged.cx / kColumnStep);
    settings.rows = std::max(1, dragged.cy / kRowStep);
    return settings;
}

bool CreateTableSettings::ApplyTo(TableObject& table, KendrelDoc* document) const
{
    if (!table.CreateTable(document, std::max(1, rows), std::max(1, columns)))
        return false;
    table.SetBinding(binding);
    if (format)
        table.SetTableFormat(format, true);
    return table.Recompose();
}
