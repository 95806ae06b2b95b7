#include "web/site/edit/WebEditCommandSiteProperties.h"

#include "web/site/edit/IWebEditHost.h"

void WebEditCommandSiteProperties::Edit(IWebEditHost& host)
{
    host.EditSiteProperties(m_page);
}
