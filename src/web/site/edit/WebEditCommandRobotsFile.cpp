#include "web/site/edit/WebEditCommandRobotsFile.h"

#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandRobotsFile::Edit(IWebEditHost& host)
{
    host.EditSiteProperties(kSearchEnginePage);
}

void WebEditCommandRobotsFile::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitRobots();
    walk.VisitSitemap();
}
