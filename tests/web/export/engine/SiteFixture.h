#pragma once
// A site made in code: three pages, each with a picture linking to the next
// page and a turned picture that the export must draw.
#include "document/core/KendrelDoc.h"
#include "web/export/engine/HTMLExportSettings.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class BitmapObject;
class Spread;

struct SiteFixture {
    SiteFixture();
    KendrelDoc doc;
    std::vector<Spread*> pages;
    std::vector<BitmapObject*> linkedPictures;
    HTMLExportSettings settings;
};

// Every regular file below the folder, as '/'-separated relative paths.
std::set<std::wstring> FilesBelow(const std::filesystem::path& folder);
std::string ReadText(const std::filesystem::path& path);
// Draws the page as the program shows it, at 96 dpi on white, into an
// 800 by 600 PNG; false when it cannot be written.
bool DrawPageToPng(Spread& page, const std::filesystem::path& png);
// Runs the Nu HTML checker over the files; its complaints, empty when none.
std::string RunHtmlChecker(const std::vector<std::filesystem::path>& files);
