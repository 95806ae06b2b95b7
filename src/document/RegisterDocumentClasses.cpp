#include "document/RegisterDocumentClasses.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

void RegisterDocumentClasses()
{
    // The classes that spread and layer records hold.
    RegisterObjectClasses();
    OrvelGDI::RegisterGraphicsClasses();
    AfxClassInit(RUNTIME_CLASS(Spread));
    AfxClassInit(RUNTIME_CLASS(Layer));
    AfxClassInit(RUNTIME_CLASS(LayerInfo));
}
