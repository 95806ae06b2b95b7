#include "platform/common/page/RegisterPageClasses.h"

#include "platform/common/page/CMargins.h"

void RegisterPageClasses()
{
    CRuntimeClass::Register(OrvelGDI::CMargins::GetThisClass());
}
