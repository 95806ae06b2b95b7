#pragma once
// What an export needs to know of the site beyond its pages.
#include "web/site/files/WebFileName.h"

#include <optional>
#include <string>
#include <vector>

struct HTMLExportPageSettings {
    // The page's file: folder (a saved site path ending in '/', "" for the
    // root) and name ("" for the default "index.html" / "page<n>.html").
    std::wstring folder;
    std::wstring fileName;
    std::wstring title;
    std::wstring description;
    // Sitemap and robots ("SearchEngineFlags" bits: 0x010 indexed).
    bool indexed = true;
};

struct HTMLExportSettings {
    std::wstring siteTitle;
    // Absolute address of the site's root ("https://example.org/"); the
    // sitemap needs it.
    std::wstring baseUrl;
    std::wstring language = L"en";
    int codePage = 65001;
    std::wstring pageExtension = L"html";
    // "WebSearchEngineFlags": 4 writes robots.txt, 8 the sitemap.
    unsigned searchEngineFlags = 4 | 8;
    std::wstring sitemapName = L"sitemap.xml";
    std::wstring imagesFolder = L"vtimages/";
    WebFileNameFlags nameFlags;
    // Folders that the robots file keeps crawlers out of ("AddToRobot").
    std::vector<std::wstring> robotsDisallowedFolders;
    // Per page in page order; pages past the list take the defaults.
    std::vector<HTMLExportPageSettings> pages;
    // Bit 0x001 of "SearchEngineFlags" clear on a page takes this one.
    std::optional<std::wstring> sitemapLastModified; // "YYYY-MM-DD"
};
