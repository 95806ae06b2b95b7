#include "document/records/SiteColourDefaults.h"

#include "attributes/AppColourSchemeTable.h"
#include "attributes/SchemeColour.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"

ColourSchemeTable& SiteColourDefaults::Library()
{
    return m_library ? *m_library : AppColourSchemeTable::GetInstance();
}

std::unique_ptr<CObject> SiteColourDefaults::MakeSiteScheme()
{
    auto scheme = std::make_unique<ColourScheme>();
    std::lock_guard lock(m_lock);
    ColourSchemeTable& library = Library();
    const std::wstring name = GetAppSettingString(L"Colour Scheme");
    const ColourScheme* chosen = name.empty() ? nullptr : library.GetByName(name);
    if (!chosen && library.GetCount() > 0)
        chosen = library.GetAt(0);
    if (chosen) {
        scheme->Assign(*chosen);
        // An older library entry may lack colours; a scheme read back with
        // the site has all twelve, so the new one has them from the start.
        scheme->EnsureColours();
    } else {
        scheme->Assign(*AppColourSchemeTable::MakeDefaultColourScheme());
    }
    return scheme;
}

std::unique_ptr<CObject> SiteColourDefaults::MakeSiteColours(CObject& object)
{
    auto* scheme = DynamicDowncast<ColourScheme>(&object);
    if (!scheme)
        return nullptr;
    auto colours = std::make_unique<DocColours>(scheme);
    // The link slots by their meaning; the background stays on slot 0.
    const int slots[DocColours::kLinkCount] = {ColourScheme::kHyperlink, ColourScheme::kFollowedHyperlink,
        ColourScheme::kActiveHyperlink, ColourScheme::kRolloverHyperlink};
    for (int link = 0; link < DocColours::kLinkCount; ++link)
        colours->ReplaceLinkColour(link, std::make_unique<SchemeColour>(slots[link], scheme));
    return colours;
}

std::unique_ptr<CObject> SiteColourDefaults::MakeSchemeColour(int slot, CObject& object)
{
    auto* scheme = DynamicDowncast<ColourScheme>(&object);
    return scheme ? std::make_unique<SchemeColour>(slot, scheme) : nullptr;
}

void SiteColourDefaults::Install()
{
    static SiteColourDefaults defaults;
    KendrelDoc::SetSiteColourDefaults(&defaults);
}
