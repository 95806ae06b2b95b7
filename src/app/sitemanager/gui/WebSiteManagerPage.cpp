#include "app/sitemanager/gui/WebSiteManagerPage.h"

#include "app/sitemanager/SiteManagerTabs.h"

WebSiteManagerPage::WebSiteManagerPage(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages,
                                       int templateId)
    : wxPanel(parent, wxID_ANY), m_document(document), m_startPages(std::move(startPages)),
      m_templateId(templateId)
{
}

std::wstring WebSiteManagerPage::GetTitle() const
{
    const SiteManagerTab* tab = SiteManagerTabs::ByTemplate(m_templateId);
    return tab ? tab->title : L"";
}

std::wstring WebSiteManagerPage::GetDescription() const
{
    const SiteManagerTab* tab = SiteManagerTabs::ByTemplate(m_templateId);
    return tab ? tab->description : L"";
}

bool WebSiteManagerPage::OnSetActive()
{
    m_activated = true;
    return true;
}
