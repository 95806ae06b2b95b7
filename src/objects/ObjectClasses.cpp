#include "objects/ObjectClasses.h"

#include "objects/Tree.h"
#include "objects/WrapOutline.h"

void RegisterObjectClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Tree));
    CRuntimeClass::Register(RUNTIME_CLASS(WrapOutline));
}
