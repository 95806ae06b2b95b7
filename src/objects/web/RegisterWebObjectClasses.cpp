#include "objects/web/RegisterWebObjectClasses.h"

#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/DeliciousShareButton.h"
#include "objects/web/DiggShareButton.h"
#include "objects/web/OldWebObjectLoadHook.h"
#include "web/objects/java/RegisterJavaClasses.h"
#include "web/objects/navbars/RegisterNavBarClasses.h"
#include "web/objects/social/RegisterSocialClasses.h"

void RegisterWebObjectClasses()
{
    RegisterJavaClasses();
    AfxClassInit(RUNTIME_CLASS(AnimatedMarqueeParam));
    AfxClassInit(RUNTIME_CLASS(AnimatedMarqueeObject));
    RegisterSocialClasses();
    RegisterNavBarClasses();
    AfxClassInit(RUNTIME_CLASS(DeliciousShareButton));
    AfxClassInit(RUNTIME_CLASS(DiggShareButton));
    // Old documents' web objects are replaced while they load.
    OldWebObjectLoadHook::Install();
}
