#include "web/export/engine/DocumentExportSettings.h"

#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"

HTMLExportSettings MakeDocumentExportSettings(const KendrelDoc& document)
{
    const SiteSettings& site = document.GetSiteSettings();
    HTMLExportSettings settings;
    settings.siteTitle = !site.siteName.empty() ? site.siteName : document.GetTitle();
    settings.baseUrl = site.siteBaseUrl;
    if (!site.webLanguage.empty())
        settings.language = site.webLanguage;
    settings.codePage = static_cast<int>(site.codePage);
    if (!site.pageFileExt.empty())
        settings.pageExtension = site.pageFileExt;
    // Only the robots (4) and sitemap (8) bits concern the export as a whole;
    // the others are per-page meta flags.
    settings.searchEngineFlags = static_cast<unsigned>(site.searchEngineFlags) & (4u | 8u);
    settings.nameFlags.removeSymbols = site.removeSymbolsFromResFileNames;
    settings.nameFlags.removeSpaces = site.removeSpacesFromResFileNames;
    settings.nameFlags.lowerCase = site.makeResFileNamesLowerCase;
    // The name the site file tree gave the sitemap (it stays in the root).
    if (const auto* sitemap = dynamic_cast<const WebOutputFile*>(document.GetKeyedObject(L"SitemapOutputFile"));
        sitemap && !sitemap->GetFileName().empty())
        settings.sitemapName = sitemap->GetFileName();
    return settings;
}
