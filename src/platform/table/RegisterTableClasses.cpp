#include "platform/table/RegisterTableClasses.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/table/TableFormat.h"

namespace Table {

void RegisterTableClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CTable));
    CRuntimeClass::Register(RUNTIME_CLASS(CCell));
    CRuntimeClass::Register(RUNTIME_CLASS(TableFormat));
}

} // namespace Table
