#include "web/site/edit/WebEditCommandSitemapFile.h"

#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandSitemapFile::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitSitemap();
    walk.VisitRobots();
}
