#include "objects/ObjectClasses.h"

#include "objects/Tree.h"

void RegisterObjectClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Tree));
}
