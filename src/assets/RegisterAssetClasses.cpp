#include "assets/RegisterAssetClasses.h"

#include "assets/DrawObjectRefWrapper.h"
#include "web/export/resources/FileResource.h"

void RegisterAssetClasses()
{
    RegisterResourceClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(DrawObjectRefWrapper));
}
