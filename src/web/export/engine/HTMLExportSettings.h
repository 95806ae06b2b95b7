#pragma once
// What an export needs to know of the site beyond its pages.
#include "web/site/files/WebFileName.h"
#include "web/site/pictures/WebPictureOptions.h"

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
    // Sitemap and robots ("SearchEngineFlags" bits: 0x010 indexed, 0x020
    // followed; 0x002 writes the robots meta element).
    bool indexed = true;
    // Sitemap entries: 0 always ... 6 never, and 0..10 for 0.0..1.0; -1 leaves
    // the element out.
    int changeFrequency = -1;
    int priority = -1;
    bool followed = true;
    bool robotsMeta = false;
    std::wstring keywords{};
    // The page's own language code; empty takes the site's.
    std::wstring language{};
    // -1 follows the site, 0 left, 1 centred.
    int centred = -1;
};

struct HTMLExportSettings {
    std::wstring siteTitle;
    // Absolute address of the site's root ("https://example.org/"); the
    // sitemap needs it.
    std::wstring baseUrl;
    std::wstring language = L"en";
    // Pages sit in the middle of the window unless told otherwise.
    bool centrePages = true;
    int codePage = 65001;
    std::wstring pageExtension = L"html";
    // "WebSearchEngineFlags": 4 writes robots.txt, 8 the sitemap.
    unsigned searchEngineFlags = 4 | 8;
    std::wstring sitemapName = L"sitemap.xml";
    std::wstring imagesFolder = L"vtimages/";
    WebFileNameFlags nameFlags;
    // Format and encoder settings of the pictures the export draws.
    WebPictureOptions pictures;
    // Folders that the robots file keeps crawlers out of ("AddToRobot").
    std::vector<std::wstring> robotsDisallowedFolders;
    // Per page in page order; pages past the list take their spread's web
    // page properties.
    std::vector<HTMLExportPageSettings> pages;
    // The pages to write, by index; empty writes every page. Links to the
    // other pages still lead to their usual files.
    std::vector<int> pagesToWrite;
    // Bit 0x001 of "SearchEngineFlags" clear on a page takes this one.
    std::optional<std::wstring> sitemapLastModified; // "YYYY-MM-DD"
    // Text frames are published as text the browser lays out; this draws
    // them as pictures instead. Artistic and path text are always drawn.
    bool textAsPictures = false;
};
