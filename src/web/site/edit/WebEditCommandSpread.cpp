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

WebEditCommandSpread::WebEditCommandSpread(Spread* spread, int page) : m_spread(spread), m_page(page) {}

WebEditCommandMasterSpread::WebEditCommandMasterSpread(Spread* master) : m_master(master) {}

void WebEditCommandSpread::Show(IWebEditHost& host)
{
    ShowFirstPage(host, m_spread.Get());
}

void WebEditCommandMasterSpread::Show(IWebEditHost& host)
{
    ShowFirstPage(host, m_master.Get());
}

void WebEditCommandMasterSpread::Edit(IWebEditHost& host)
{
    if (!m_master.Get())
        return;
    Show(host);
    host.EditMasterPageProperties(m_master.Get());
}

void WebEditCommandSpread::Edit(IWebEditHost& host)
{
    if (!m_spread.Get())
        return;
    Show(host);
    host.EditPageProperties(m_spread.Get(), m_page);
}

void WebEditCommandSpread::VisitFiles(WebFileVisitor& walk)
{
    if (m_spread.Get())
        walk.VisitSinglePage(m_spread.Get());
}
