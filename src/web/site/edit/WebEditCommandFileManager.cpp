#include "web/site/edit/WebEditCommandFileManager.h"

#include "web/site/edit/IWebEditHost.h"

void WebEditCommandFileManager::Edit(IWebEditHost& host)
{
    host.OpenSiteManager(kFileManagerPage);
}
