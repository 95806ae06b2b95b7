#pragma once
// A new site's colour scheme and site colours: the scheme of the user's
// library that the setting "Colour Scheme" names, else the library's first,
// else the built-in default; the site colours take their link colours from
// the scheme's link slots and the background from its slot 0.
#include "document/core/ISiteColourDefaults.h"

#include <mutex>

class ColourSchemeTable;

class SiteColourDefaults : public ISiteColourDefaults {
public:
    // `library` null: the application's library.
    explicit SiteColourDefaults(ColourSchemeTable* library = nullptr) : m_library(library) { }

    std::unique_ptr<CObject> MakeSiteScheme() override;
    std::unique_ptr<CObject> MakeSiteColours(CObject& scheme) override;
    std::unique_ptr<CObject> MakeSchemeColour(int slot, CObject& scheme) override;

    // Makes new documents take them; once per process.
    static void Install();

private:
    ColourSchemeTable& Library();

    ColourSchemeTable* m_library;
    // Documents are also made off the main thread (previews, auto-save copies).
    std::mutex m_lock;
};
