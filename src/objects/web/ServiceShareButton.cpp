#include "objects/web/ServiceShareButton.h"

std::wstring ServiceShareButton::GetLinkTemplate() const
{
    if (m_linkTemplate.empty())
        m_linkTemplate = ShareButtonIcons::LinkTemplate(GetServiceAddress(), GetTip());
    return m_linkTemplate;
}
