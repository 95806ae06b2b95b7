#include "web/site/files/RegisterSiteFileClasses.h"

#include "web/site/files/WebSiteDirectory.h"

void RegisterSiteFileClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebSiteDirectory));
}
