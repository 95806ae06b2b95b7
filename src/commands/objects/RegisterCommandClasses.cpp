#include "commands/objects/RegisterCommandClasses.h"

#include "commands/objects/DropShadowParams.h"
#include "commands/objects/FeatherParams.h"
#include "commands/objects/ReflectionParams.h"

void RegisterCommandClasses()
{
    AfxClassInit(RUNTIME_CLASS(DropShadowParams));
    AfxClassInit(RUNTIME_CLASS(FeatherParams));
    AfxClassInit(RUNTIME_CLASS(ReflectionParams));
}
