#include "web/site/edit/WebEditCommandSiteTree.h"

#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

WebEditCommandHtmlPage::WebEditCommandHtmlPage(WebTreeHtmlPage* page) : m_page(page) {}

void WebEditCommandHtmlPage::Edit(IWebEditHost& host)
{
    if (WebTreeHtmlPage* page = m_page.Get())
        host.EditHtmlPageProperties(page);
}

void WebEditCommandHtmlPage::VisitFiles(WebFileVisitor& walk)
{
    if (WebTreeHtmlPage* page = m_page.Get())
        walk.VisitHtmlPage(page);
}

WebEditCommandOffsitePage::WebEditCommandOffsitePage(WebTreeExternalLink* node) : m_node(node) {}

void WebEditCommandOffsitePage::Edit(IWebEditHost& host)
{
    if (WebTreeExternalLink* node = m_node.Get())
        host.EditOffsiteLink(node);
}

void WebEditCommandOffsitePage::VisitFiles(WebFileVisitor& walk)
{
    if (WebTreeExternalLink* node = m_node.Get())
        walk.VisitOffsitePage(node);
}
