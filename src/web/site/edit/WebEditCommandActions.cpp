#include "web/site/edit/WebEditCommandActions.h"

#include "web/site/edit/IWebEditHost.h"

void WebEditCommandActions::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandActions::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditActions(m_object);
}
