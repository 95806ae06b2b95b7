#pragma once
// A walk over the whole document that reports every file publishing writes
// under a name of the site's file model, with an item that describes it.
// It decides nothing itself: each report goes to AddFile or
// AddExportInfoFile, and the receiver owns the item from then on.
#include "visitors/Visitor.h"
#include "web/site/files/WebFileName.h"
#include "web/site/pictures/WebPictureOptions.h"
#include "web/site/walk/WebFileTreeItem.h"

#include <cstddef>
#include <memory>

class GlyphObject;
class Hyperlink;
class HyperLinkAttProxy;
class KendrelDoc;
class WebBackgroundInfo;
class WebExportInfo;
class WebOutputFile;
class WebSiteDirectoryConnection;
class WebTreeExternalLink;
class WebTreeHtmlPage;
class HTMLAnnotationListOwner;

namespace OrvelGDI {
class DocResource;
}
namespace Story {
class CStory;
}

class WebFileVisitor : public Visitor {
public:
    explicit WebFileVisitor(KendrelDoc* document);
    ~WebFileVisitor() override;

    // A picture-like file whose location comes from an object's export settings.
    virtual void AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item) = 0;
    // A file at a folder connection (an output file, or a page's folder).
    virtual void AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item) = 0;
    // The sitemap, the robots file, the site structure's files, the files
    // text links to, then each page with its objects; 0, or the first
    // non-zero walk result.
    virtual int Run();
    // A run of text (characters from..to of the story) that links to a file:
    // reported with AddFile by default.
    virtual void VisitTextLink(Story::CStory& story, size_t from, size_t to, const HyperLinkAttProxy& link);
    // Every story of the document, each run that links to a file, then the
    // pictures placed in its lines and the files their code brings.
    void VisitText();
    void VisitGlyphObject(GlyphObject& glyph);

    // One page's own files (its HTML file and redirect), none of its objects.
    int VisitSinglePage(Spread* spread);
    // The pictures of the site's background that get files of their own,
    // and the favicon.
    void VisitSiteBackground();
    // The pictures of the background the page publishes with, when it is
    // its own or its master's; with `ownOnly`, only a background the page
    // itself holds.
    void VisitPageBackground(Spread* spread, bool ownOnly);
    void VisitFavIcon();
    // Each feed's file, then the files its channel and articles link to.
    void VisitFeeds();
    void VisitSitemap();
    void VisitRobots();
    // The attached HTML pages and the files of off-site links of the site
    // structure, in its order.
    void VisitSiteTree();
    // One attached HTML page's file; one off-site link's file (type 4 only).
    void VisitHtmlPage(WebTreeHtmlPage* page);
    void VisitOffsitePage(WebTreeExternalLink* node);
    // The files an object's (or page's) HTML code brings along.
    void VisitHtmlCodeResources(HTMLAnnotationListOwner* owner, DrawObject* object,
                                WebFileTreeItem::Kind kind = WebFileTreeItem::Kind::kAnnoResource);

    // True when the settings give the picture a file of its own: the user
    // named it, or it is published as its unchanged GIF, JPEG or PNG source.
    bool ExportMakesFile(const WebExportInfo* settings, const OrvelGDI::DocResource* resource) const;

    KendrelDoc* GetDocument() const { return m_document; }
    // The site's picture settings, which decide the names of written pictures.
    void SetPictureOptions(const WebPictureOptions& options) { m_pictures = options; }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitPictureObject(Visited<PictureObject> object) override;
    int VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object) override;
    // An applet's class file, then its further files, all beside it; an
    // applet without its class file has no files.
    int VisitJavaAppletObject(Visited<JavaAppletObject> object) override;
    // The files the messages link to, then the applet's.
    int VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> object) override;

    // The file an object's link publishes, when it has one.
    void VisitObjectLink(DrawObject* object);
    // The file a link publishes (type 4 with a file), reported as `kind`.
    void VisitLinkedFile(Hyperlink* link, WebFileTreeItem::Kind kind, DrawObject* object);
    // The files the entries of the object's own navigation menu link to,
    // each entry before its sub-entries, then the next entry.
    void VisitNavTreeLinks(DrawObject* object);

protected:
    // The files of one object: its picture, then its link.
    int VisitObjectFiles(DrawObject* object, bool withPicture, OrvelGDI::DocResource* resource);

private:
    // A file at a location the document keeps: the item remembers it, so
    // that a rename or move can change it.
    void ReportOwnedFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item);
    // A picture-like file, when its settings (the site's when it has none)
    // give it a file of its own.
    void ReportPicture(WebExportInfo* settings, OrvelGDI::DocResource* resource, WebFileTreeItem::Kind kind,
                       Spread* spread, DrawObject* object);
    int VisitWebPage(Spread* spread, bool withObjects);
    void VisitBackgroundImages(const WebBackgroundInfo& background, WebFileTreeItem::Kind kind, Spread* spread);
    // The page's objects: its layers' page items, then its object tree.
    int VisitPageObjects(Spread* spread);

    KendrelDoc* m_document;
    Spread* m_spread = nullptr;
    WebFileNameFlags m_naming;
    WebPictureOptions m_pictures;
    // The sitemap's location (the site root).
    std::unique_ptr<WebOutputFile> m_sitemap;
};
