#include "document/RegisterDocumentClasses.h"

#include "document/Layer.h"
#include "document/Spread.h"

void RegisterDocumentClasses()
{
    AfxClassInit(RUNTIME_CLASS(Spread));
    AfxClassInit(RUNTIME_CLASS(Layer));
}
