#include "document/sitetree/RegisterSiteTreeClasses.h"

#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"

void RegisterSiteTreeClasses()
{
    AfxClassInit(RUNTIME_CLASS(WebSiteProperties));
    AfxClassInit(RUNTIME_CLASS(WebTree));
    AfxClassInit(RUNTIME_CLASS(WebSiteDocPage));
    AfxClassInit(RUNTIME_CLASS(WebTreeExternalLink));
    AfxClassInit(RUNTIME_CLASS(WebTreeHtmlPage));
}
