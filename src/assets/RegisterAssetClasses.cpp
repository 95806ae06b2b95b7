#include "assets/RegisterAssetClasses.h"

#include "assets/AssetRefSerialiser.h"
#include "assets/DrawObjectRefWrapper.h"
#include "text/RegisterTextClasses.h"
#include "web/export/resources/FileResource.h"

void RegisterAssetClasses()
{
    RegisterResourceClasses();
    RegisterTextClasses();  // asset content carries text
    CRuntimeClass::Register(RUNTIME_CLASS(DrawObjectRefWrapper));
    CRuntimeClass::Register(RUNTIME_CLASS(AssetRefSerialiser));
}
