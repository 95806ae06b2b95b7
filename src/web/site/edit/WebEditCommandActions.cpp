#include "web/site/edit/WebEditCommandActions.h"

#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"

void WebEditCommandActions::Show(IWebEditHost& host)
{
    if (m_object.Get())
        host.ShowObject(m_object.Get());
}

void WebEditCommandActions::Edit(IWebEditHost& host)
{
    if (!m_object.Get())
        return;
    Show(host);
    host.EditActions(m_object.Get());
}

WebEditCommandActions::WebEditCommandActions(DrawObject* object) : m_object(object)
{
}
