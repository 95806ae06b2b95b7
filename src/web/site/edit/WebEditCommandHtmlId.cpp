#include "web/site/edit/WebEditCommandHtmlId.h"

#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandHtmlId::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandHtmlId::Edit(IWebEditHost& host)
{
    if (!m_object)
        return;
    Show(host);
    host.EditHtmlId(m_object);
}

void WebEditCommandHtmlId::VisitFiles(WebFileVisitor& walk)
{
    if (m_object)
        m_object->Accept(&walk);
}
