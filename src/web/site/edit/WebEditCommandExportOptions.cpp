#include "web/site/edit/WebEditCommandExportOptions.h"

#include "web/site/edit/IWebEditHost.h"

void WebEditCommandExportOptions::Edit(IWebEditHost& host)
{
    if (!GetObject())
        return;
    Show(host);
    host.EditWebObjectProperties(GetObject(), m_page);
}
