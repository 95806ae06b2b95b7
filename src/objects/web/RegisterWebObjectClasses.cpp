#include "objects/web/RegisterWebObjectClasses.h"

#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/OldWebObjectLoadHook.h"
#include "web/objects/java/RegisterJavaClasses.h"

void RegisterWebObjectClasses()
{
    RegisterJavaClasses();
    AfxClassInit(RUNTIME_CLASS(AnimatedMarqueeParam));
    AfxClassInit(RUNTIME_CLASS(AnimatedMarqueeObject));
    // Old documents' web objects are replaced while they load.
    OldWebObjectLoadHook::Install();
}
