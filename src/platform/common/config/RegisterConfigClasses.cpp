#include "platform/common/config/RegisterConfigClasses.h"

#include "platform/common/config/Key.h"
#include "platform/common/config/OCAttributesMgr.h"

void RegisterConfigClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(OCAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(Key));
}
