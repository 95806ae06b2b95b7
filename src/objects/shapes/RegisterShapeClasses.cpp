#include "objects/shapes/RegisterShapeClasses.h"

#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/CurveObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/ShapedFramePreviewObject.h"
#include "objects/shapes/WarpObject.h"
#include "platform/geometry/O2DRegisterClasses.h"

void RegisterShapeClasses()
{
    O2DRegisterClasses();
    AfxClassInit(RUNTIME_CLASS(GroupObject));
    AfxClassInit(RUNTIME_CLASS(HotSpot));
    AfxClassInit(RUNTIME_CLASS(LogoObject));
    AfxClassInit(RUNTIME_CLASS(PolyCurveObject));
    AfxClassInit(RUNTIME_CLASS(CurveObject));
    AfxClassInit(RUNTIME_CLASS(ConnectorObject));
    AfxClassInit(RUNTIME_CLASS(QuickShape));
    AfxClassInit(RUNTIME_CLASS(ShapedFramePreviewObject));
    AfxClassInit(RUNTIME_CLASS(WarpObject));
}
