#include "objects/web/RegisterWebObjectClasses.h"

#include "objects/web/AnimatedMarqueeParam.h"

void RegisterWebObjectClasses()
{
    AfxClassInit(RUNTIME_CLASS(AnimatedMarqueeParam));
}
