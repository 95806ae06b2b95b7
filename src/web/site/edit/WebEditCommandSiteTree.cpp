#include "web/site/edit/WebEditCommandSiteTree.h"

#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandHtmlPage::Edit(IWebEditHost& host)
{
    if (m_page)
        host.EditHtmlPageProperties(m_page);
}

void WebEditCommandHtmlPage::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitHtmlPage(m_page);
}

void WebEditCommandOffsitePage::Edit(IWebEditHost& host)
{
    if (m_node)
        host.EditOffsiteLink(m_node);
}

void WebEditCommandOffsitePage::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitOffsitePage(m_node);
}
