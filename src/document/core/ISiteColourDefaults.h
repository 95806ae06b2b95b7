#pragma once
// Where a new site's colour scheme and site colours come from, and what
// makes a colour that stands for a slot of the scheme: the user's library of
// schemes, the settings and the colour classes live above this library, so
// start-up installs what makes them (KendrelDoc::SetSiteColourDefaults).
#include <memory>

class CObject;

class ISiteColourDefaults {
public:
    virtual ~ISiteColourDefaults() = default;
    // A copy, the document's own, of the scheme a new site starts with;
    // null when there is none to give.
    virtual std::unique_ptr<CObject> MakeSiteScheme() = 0;
    // The site colours of a new site, their colours taken from the scheme.
    virtual std::unique_ptr<CObject> MakeSiteColours(CObject& scheme) = 0;
    // A colour showing slot `slot` of the scheme; null when `scheme` is none.
    virtual std::unique_ptr<CObject> MakeSchemeColour(int slot, CObject& scheme) = 0;
};
