#include "web/site/lightbox/RegisterLightBoxClasses.h"

#include "web/site/lightbox/WebLightBoxSiteInfo.h"

void RegisterLightBoxClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebLightBoxSiteInfo));
}
