#include "commands/pages/SitePagePlaces.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "objects/TreeConnection.h"

SitePagePlaces::SitePagePlaces() = default;
SitePagePlaces::SitePagePlaces(SitePagePlaces&&) noexcept = default;
SitePagePlaces& SitePagePlaces::operator=(SitePagePlaces&&) noexcept = default;
SitePagePlaces::~SitePagePlaces() = default;

void SitePagePlaces::Note(KendrelDoc& document, const std::vector<Spread*>& spreads)
{
    m_places.clear();
    WebSiteProperties* site = WebSiteProperties::Of(document);
    if (!site)
        return;
    for (Spread* spread : spreads)
        if (WebSiteDocPage* node = spread ? site->FindPage(&spread->GetWebPageProperties()) : nullptr) {
            m_places.push_back(std::make_unique<TreeConnection>(node, false));
            for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
                m_places.push_back(std::make_unique<TreeConnection>(child, false));
        }
}

void SitePagePlaces::Restore()
{
    // In the order noted: a node before its children, a sibling before the next.
    for (const auto& place : m_places)
        if (place->GetNode()->GetParent() && !place->IsUnchanged()) {
            place->GetNode()->Unlink();
            place->Restore();
        }
}
