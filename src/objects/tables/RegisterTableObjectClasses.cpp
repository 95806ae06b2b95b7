#include "objects/tables/RegisterTableObjectClasses.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableLayout.h"
#include "objects/tables/TableFormats.h"
#include "objects/tables/TableObject.h"
#include "platform/table/RegisterTableClasses.h"
#include "tables/RegisterCalendarClasses.h"

void RegisterTableObjectClasses()
{
    Table::RegisterTableClasses();
    RegisterCalendarClasses();
    AfxClassInit(RUNTIME_CLASS(TableObject));
    AfxClassInit(RUNTIME_CLASS(CalendarTableObject));
    AfxClassInit(RUNTIME_CLASS(CTableProxy));
    AfxClassInit(RUNTIME_CLASS(TableCellProxy));
    AfxClassInit(RUNTIME_CLASS(TableLayout));
    AfxClassInit(RUNTIME_CLASS(TableFormats));
}
