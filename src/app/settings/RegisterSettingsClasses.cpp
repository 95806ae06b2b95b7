#include "app/settings/RegisterSettingsClasses.h"

#include "app/settings/DocAttributesMgr.h"
#include "platform/common/config/RegisterConfigClasses.h"

void RegisterSettingsClasses()
{
    RegisterConfigClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(AppAttributesMgr));
    CRuntimeClass::Register(RUNTIME_CLASS(DocAttributesMgr));
}
