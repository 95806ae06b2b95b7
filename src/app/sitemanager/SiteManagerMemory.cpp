#include "app/sitemanager/SiteManagerMemory.h"

SiteManagerMemory& SiteManagerMemory::Shared()
{
    static SiteManagerMemory memory;
    return memory;
}
