#include "objects/RegisterObjectClasses.h"

#include "objects/Tree.h"
#include "objects/WrapOutline.h"

void RegisterObjectClasses()
{
    AfxClassInit(RUNTIME_CLASS(Tree));
    AfxClassInit(RUNTIME_CLASS(WrapOutline));
}
