#include "platform/table/CFactory.h"

#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"

namespace Table {

Kernel::CPtr<CCell> CFactory::NewCell(CTable* table)
{
    return Kernel::CPtr<CCell>(new CCell(table));
}

Kernel::CPtr<Story::CStory> CFactory::NewStory()
{
    return Kernel::CPtr<Story::CStory>(new Story::CStory);
}

Kernel::CPtr<Story::CLayout> CFactory::NewLayout(CCell*)
{
    return Kernel::CPtr<Story::CLayout>(new Story::CLayout);
}

Kernel::CPtr<Story::CColumn> CFactory::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new Story::CColumn);
}

CFactory& CFactory::GetDefault()
{
    static CFactory factory;
    return factory;
}

} // namespace Table
