#include "objects/decoration/RegisterDecorationClasses.h"

#include "objects/decoration/DecorationObject.h"

void RegisterDecorationClasses()
{
    AfxClassInit(RUNTIME_CLASS(DecorationObject));
}
