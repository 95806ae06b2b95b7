#pragma once
// One export of a site: every page as an HTML5 file with its objects placed
// exactly as on the page, pictures copied as they are where the browser can
// show them unchanged and rendered to PNG otherwise, the site style sheet,
// robots.txt and the sitemap. Every file is written under a temporary name
// and renamed into place; nothing is ever written outside the output folder,
// whatever a page, folder or picture name says.
#include "web/export/engine/HTMLExportSettings.h"
#include "web/export/engine/HtmlCodeWriter.h"
#include "web/export/engine/WebExportWarningList.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class DrawObject;
class HTMLAnnotationListOwner;
class Hyperlink;
class KendrelDoc;
class Spread;
class WebBackgroundInfo;
class WebTreeHtmlPage;
class WebOutputFile;
namespace OrvelGDI {
class DocResource;
}

class HTMLExport {
public:
    enum Mode { kModeFolder = 1, kModeFtp = 2, kModePreview = 3, kModeEstimate = 5, kModeFragment = 14 };

    HTMLExport(KendrelDoc* document, int mode, std::filesystem::path outputFolder, HTMLExportSettings settings);

    // (pages done, pages in all); answering false cancels the export.
    using Progress = std::function<bool(int, int)>;
    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // Writes the site; false when cancelled or when a page could not be
    // written (the warnings say which).
    bool Run();

    KendrelDoc* GetDocument() const { return m_document; }
    int GetMode() const { return m_mode; }
    const std::filesystem::path& GetOutputFolder() const { return m_outputFolder; }
    const HTMLExportSettings& GetSettings() const { return m_settings; }
    WebExportWarningList& GetWarnings() { return m_warnings; }

    // Every file written, as site paths in writing order, each once.
    const std::vector<std::wstring>& GetWrittenFiles() const { return m_written; }
    void AddWrittenFile(const std::wstring& sitePath);
    unsigned long long GetWrittenBytes() const { return m_writtenBytes; }

    // The files a page needs besides itself (pictures, style sheet), as
    // site paths; empty for a page not written.
    std::set<std::wstring> GetPageFiles(int pageIndex) const;

    // The site path of each page in page order (index 0 the home page).
    const std::vector<std::wstring>& GetPagePaths() const { return m_pagePaths; }
    // The site paths of the pages (in page order), then of the attached HTML
    // pages, planned as Run plans them; nothing is written.
    std::vector<std::wstring> PlanPageFiles();
    // The site path of the attached HTML page with this id; empty for none.
    std::wstring GetHtmlPagePath(int id) const;
    // Writes bytes to a site path; false (with a warning) when the path is
    // unsafe or the file cannot be written.
    bool WriteSiteFile(const std::wstring& sitePath, const std::string& bytes);
    // Stores picture bytes in the images folder under `preferredName`, once
    // per content: the same bytes give the same site path; another file of
    // that name gets a numbered name. Without a name the picture is named
    // after its content, with `extension`. Empty on failure.
    std::wstring WritePicture(const std::string& bytes, const std::wstring& preferredName,
                              const std::wstring& extension);
    // Stores a picture the user named at the place the site's file lists
    // give it: the site folder `folder` ("" the root) and `name`. A place
    // outside the site, or one another picture took, falls back to the
    // images folder with a warning.
    std::wstring WriteNamedPicture(const std::string& bytes, const std::wstring& folder, const std::wstring& name,
                                   const std::wstring& extension);

    // The address of a link as the page at `fromPage` writes it (escaped for
    // an attribute), or empty when the link leads nowhere; `target` gets the
    // target attribute's value.
    std::wstring ResolveHyperlink(const Hyperlink& link, const std::wstring& fromPage, std::wstring& target);

    // Copies the file of a file link to its output file (once); its site
    // path, or empty when it cannot be written.
    std::wstring PublishLinkedFile(const Hyperlink& link);
    // Copies a file the site carries to its output location (the stored
    // name, else the resource's own made web-safe), once; its site path,
    // or empty when it cannot be written.
    std::wstring PublishResourceFile(OrvelGDI::DocResource& resource, const WebOutputFile& output);
    // The files the user's code of an object or page brings along, each at
    // its own output location, once.
    void PublishCodeResources(const HTMLAnnotationListOwner& owner);

    // The click handler that opens a pop-up link in its own window (plain
    // script, to be escaped for its attribute); empty for other links.
    static std::wstring PopupScript(const Hyperlink& link);

    // The class of the site style sheet that holds the declarations: one
    // class per distinct text, shared by every page ('p' paragraphs, 'c'
    // character runs).
    std::wstring CssClass(wchar_t kind, const std::wstring& declarations);

    static std::wstring DefaultPageFileName(int pageIndex, const std::wstring& extension);

    // Names every page's file (GetPagePaths), warning about names that
    // would leave the site or that another page takes. Run does it first;
    // the pre-export check calls it alone.
    void PlanPages();

private:
    bool WritePage(int pageIndex, Spread* spread, int position);
    // Publishes the page's background sound and gives the element that
    // plays it on the page at `pagePath`; empty when it has none or its
    // file cannot be written.
    std::wstring PageSoundElement(const Spread& spread, const std::wstring& pagePath);
    void WriteStyleSheet();
    void WriteRobots();
    void WriteSitemap();
    // The attached HTML pages of the site structure, their source as the
    // user wrote it.
    void WriteHtmlPages();
    const HTMLExportPageSettings* PageSettings(int pageIndex) const;
    // The values of the page tokens of the user's code for a page.
    HtmlCodeWriter::Tokens PageTokens(int pageIndex, const Spread& spread) const;
    // A page's settings: those given to the export, else its spread's own.
    static HTMLExportPageSettings FromSpread(const Spread& spread);

    KendrelDoc* m_document;
    int m_mode;
    std::filesystem::path m_outputFolder;
    HTMLExportSettings m_settings;
    WebExportWarningList m_warnings;
    Progress m_progress;
    std::vector<std::wstring> m_written;
    std::set<std::wstring> m_writtenSet;
    unsigned long long m_writtenBytes = 0;
    std::vector<std::wstring> m_pagePaths;
    std::vector<HTMLExportPageSettings> m_pageSettings;
    struct HtmlPageFile {
        WebTreeHtmlPage* page;
        std::wstring path;
    };
    std::vector<HtmlPageFile> m_htmlPages;
    // Files each page uses, and the page being written (-1 between pages).
    std::vector<std::set<std::wstring>> m_pageFiles;
    int m_currentPage = -1;
    void NoteUse(const std::wstring& sitePath);
    std::map<std::string, std::wstring> m_picturesByChecksum;
    std::map<std::wstring, std::string> m_namedPictures;  // site path to checksum
    std::map<std::wstring, std::wstring> m_cssClasses;  // declarations (after the kind) to name
    std::vector<std::pair<std::wstring, std::wstring>> m_cssRules;  // name and declarations, in order
    std::wstring m_backgroundCss;  // the site background's rules
    std::vector<std::wstring> m_backgroundPictures;
    // Pages' own backgrounds, each published once: the classes that show it
    // and its pictures.
    struct PageBackgroundCss {
        std::wstring bodyClass;
        std::wstring pageClass;
        std::vector<std::wstring> pictures;
    };
    std::map<const WebBackgroundInfo*, PageBackgroundCss> m_pageBackgrounds;
    std::wstring m_faviconPath;
};
