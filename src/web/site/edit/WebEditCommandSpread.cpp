#include "web/site/edit/WebEditCommandSpread.h"

#include "document/Spread.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

namespace {

void ShowFirstPage(IWebEditHost& host, Spread* spread)
{
    if (spread && spread->GetPageCount() > 0)
        host.ShowPage(spread->GetPage(0));
}

} // namespace

void WebEditCommandSpread::Show(IWebEditHost& host)
{
    ShowFirstPage(host, m_spread);
}

void WebEditCommandMasterSpread::Show(IWebEditHost& host)
{
    ShowFirstPage(host, m_master);
}

void WebEditCommandMasterSpread::Edit(IWebEditHost& host)
{
    if (!m_master)
        return;
    Show(host);
    host.EditMasterPageProperties(m_master);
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
