#include "objects/tables/TableFactory.h"

#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableLayout.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"
#include "text/TextStoryFactory.h"

Kernel::CPtr<Table::CCell> TableFactory::NewCell(Table::CTable* table)
{
    return Kernel::CPtr<Table::CCell>(new TableCellProxy(table));
}

Kernel::CPtr<Story::CStory> TableFactory::NewStory()
{
    return GetTextStoryFactory()->NewStory();
}

Kernel::CPtr<Story::CLayout> TableFactory::NewLayout(Table::CCell* cell)
{
    Kernel::CPtr<TableLayout> layout(new TableLayout(dynamic_cast<TableCellProxy*>(cell)));
    layout->ApplyShowOptions();
    return layout;
}

Kernel::CPtr<Story::CColumn> TableFactory::NewColumn()
{
    return GetTextStoryFactory()->NewColumn();
}

TableFactory& TableFactory::Get()
{
    static TableFactory factory;
    return factory;
}
