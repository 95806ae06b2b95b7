#include "platform/raster/CFilterParams.h"

#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHueSaturationParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"

VT_IMPLEMENT_DYNAMIC(CFilterParams, CObject)

void CFilterParams::RegisterClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CBrightnessContrastParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CLevelsParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CHueSaturationParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CCompositeFilterParams));
    CRuntimeClass::Register(RUNTIME_CLASS(CRedEyeParams));
}
