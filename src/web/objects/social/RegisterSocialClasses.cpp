#include "web/objects/social/RegisterSocialClasses.h"

#include "web/objects/social/SocialNetworkingButton.h"

void RegisterSocialClasses()
{
    AfxClassInit(RUNTIME_CLASS(SocialNetworkingButton));
}
