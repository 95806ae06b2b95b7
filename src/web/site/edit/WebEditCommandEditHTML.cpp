#include "web/site/edit/WebEditCommandEditHTML.h"

#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandEditHTML::Show(IWebEditHost& host)
{
    if (m_object)
        host.ShowObject(m_object);
}

void WebEditCommandEditHTML::Edit(IWebEditHost& host)
{
    if (!m_owner)
        return;
    Show(host);
    host.EditHtmlCode(m_owner, m_object);
}

void WebEditCommandEditHTML::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitHtmlCodeResources(m_owner, m_object);
}
