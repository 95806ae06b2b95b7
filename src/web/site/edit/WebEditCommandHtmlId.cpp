#include "web/site/edit/WebEditCommandHtmlId.h"

#include "objects/DrawObject.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandHtmlId::Show(IWebEditHost& host)
{
    if (m_object.Get())
        host.ShowObject(m_object.Get());
}

void WebEditCommandHtmlId::Edit(IWebEditHost& host)
{
    if (!m_object.Get())
        return;
    Show(host);
    host.EditHtmlId(m_object.Get());
}

void WebEditCommandHtmlId::VisitFiles(WebFileVisitor& walk)
{
    if (m_object.Get())
        m_object.Get()->Accept(&walk);
}

WebEditCommandHtmlId::WebEditCommandHtmlId(DrawObject* object) : m_object(object)
{
}
