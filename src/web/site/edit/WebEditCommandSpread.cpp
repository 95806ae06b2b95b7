#include "web/site/edit/WebEditCommandSpread.h"

#include "document/Spread.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

void WebEditCommandSpread::Show(IWebEditHost& host)
{
    if (m_spread && m_spread->GetPageCount() > 0)
        host.ShowPage(m_spread->GetPage(0));
}

void WebEditCommandSpread::Edit(IWebEditHost& host)
{
    if (!m_spread)
        return;
    Show(host);
    host.EditPageProperties(m_spread, m_page);
}

void WebEditCommandSpread::VisitFiles(WebFileVisitor& walk)
{
    if (m_spread)
        walk.VisitSinglePage(m_spread);
}
