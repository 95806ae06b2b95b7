#include "web/site/edit/WebEditCommandExportOptions.h"

#include "web/site/edit/IWebEditHost.h"

void WebEditCommandExportOptions::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditWebObjectProperties(m_object, m_page);
}
