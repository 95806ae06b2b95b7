#include "platform/graphics/RegisterGraphicsClasses.h"

#include "platform/graphics/CCMYKColour.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CTransparencyBitmap.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CHSLColour.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRegistrationColour.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/CTransparencyConical.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/OMetaFileResource.h"

namespace OrvelGDI {

void RegisterGraphicsClasses()
{
    for (const CRuntimeClass* cls : {
             RUNTIME_CLASS(CRGBColour), RUNTIME_CLASS(CHSLColour), RUNTIME_CLASS(CCMYKColour),
             RUNTIME_CLASS(CMonoColour), RUNTIME_CLASS(CRegistrationColour), RUNTIME_CLASS(CColourMapper), RUNTIME_CLASS(CTransparencyAttributes), RUNTIME_CLASS(CColourAttributes),
             RUNTIME_CLASS(CFillNone), RUNTIME_CLASS(CTransparencyNone), RUNTIME_CLASS(CFillSolid),
             RUNTIME_CLASS(CTransparencyFlat), RUNTIME_CLASS(CFillLinear), RUNTIME_CLASS(CTransparencyLinear),
             RUNTIME_CLASS(CFillEllipse), RUNTIME_CLASS(CTransparencyEllipse), RUNTIME_CLASS(CFillConical),
             RUNTIME_CLASS(CTransparencyConical), RUNTIME_CLASS(CFillBitmap), RUNTIME_CLASS(CTransparencyBitmap), RUNTIME_CLASS(CLineStyleNone), RUNTIME_CLASS(CLineStyleSolid),
             RUNTIME_CLASS(CLineStyleDashed), RUNTIME_CLASS(CWarpMesh), RUNTIME_CLASS(MetafileResource), RUNTIME_CLASS(OMetaFileResource)})
        CRuntimeClass::Register(cls);
}

} // namespace OrvelGDI
