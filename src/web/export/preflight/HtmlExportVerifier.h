#pragma once
// The check of a site before it is exported: what the export would have to
// change or leave out, found without writing anything, so the user can mend
// it first. Pages whose files collide or would leave the site, settings the
// export cannot use, links that lead nowhere or use an address kind pages
// never run, picture files that are missing, and linked files from outside
// the document's folder that publishing would copy onto the site.
#include "web/export/engine/HTMLExportSettings.h"

#include <string>
#include <vector>

class DrawObject;
class KendrelDoc;

struct HtmlExportProblem {
    // kSettings: a site setting or a page's file name the export would
    // change or cannot use.
    enum Kind { kSettings, kLink, kMissingFile, kOutsideFile };
    Kind kind = kSettings;
    std::wstring text;
    // The object concerned, for showing it; null for the site or a page.
    DrawObject* object = nullptr;
};

class HtmlExportVerifier {
public:
    HtmlExportVerifier(KendrelDoc* document, HTMLExportSettings settings);

    // Empty when nothing would be changed or left out.
    std::vector<HtmlExportProblem> Run() const;

private:
    KendrelDoc* m_document;
    HTMLExportSettings m_settings;
};
