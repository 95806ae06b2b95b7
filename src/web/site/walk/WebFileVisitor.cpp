#include "web/site/walk/WebFileVisitor.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/rss/CRSSFeeds.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/DrawObject.h"
#include "objects/PictureObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/CRoot.h"
#include "text/GlyphObject.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/code/HTMLAnnotationListOwner.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/video/VideoObject.h"
#include "web/site/pictures/PictureExportInfo.h"
#include "web/site/walk/PageBackground.h"
#include "web/site/walk/WebFileTreeItem.h"
#include "web/visitors/TextLinkWalk.h"

namespace {

constexpr unsigned kRobotsFlag = 4;
constexpr unsigned kSitemapFlag = 8;

std::wstring SourceName(const OrvelGDI::DocResource* resource)
{
    return resource ? OCFromPath(resource->GetFileName().filename()) : std::wstring();
}

} // namespace

WebFileVisitor::WebFileVisitor(KendrelDoc* document)
    : Visitor(0, true), m_document(document), m_sitemap(std::make_unique<WebOutputFile>())
{
    if (m_document) {
        const SiteSettings& site = m_document->GetSiteSettings();
        m_naming = {site.removeSymbolsFromResFileNames, site.removeSpacesFromResFileNames,
                    site.makeResFileNamesLowerCase};
    }
}

WebFileVisitor::~WebFileVisitor() = default;

bool WebFileVisitor::ExportMakesFile(const WebExportInfo* settings, const OrvelGDI::DocResource* resource) const
{
    if (!settings)
        return false;
    PictureExportInfo decided;
    decided.FillForObject(m_pictures, m_naming, settings, SourceName(resource), false, false, false);
    return !decided.fileName.empty();
}

int WebFileVisitor::Run()
{
    if (!m_document)
        return WALK_CONTINUE;
    VisitSiteBackground();
    VisitFavIcon();
    VisitFeeds();
    VisitSitemap();
    VisitRobots();
    VisitSiteTree();
    VisitText();
    for (int i = 0; i < m_document->GetSpreadCount(); ++i)
        if (const int r = VisitWebPage(m_document->GetSpread(i), true); r != WALK_CONTINUE)
            return r;
    return WALK_CONTINUE;
}

void WebFileVisitor::VisitText()
{
    Story::CRoot* root = m_document ? m_document->GetStoryRoot() : nullptr;
    if (!root)
        return;
    TextLinkWalk walk([this](Story::CStory& story, size_t from, size_t to, const Story::CHyperLinkAtt& att) {
        const auto* link = dynamic_cast<const HyperLinkAttProxy*>(&att);
        if (link && link->GetType() == HyperLinkAttProxy::kLinkFile)
            VisitTextLink(story, from, to, *link);
        return 0;
    });
    for (size_t i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i))
            walk.Run(*story);
    for (size_t i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i))
            for (const auto& [offset, holder] : story->GetPlaceHolders())
                if (auto* glyph = dynamic_cast<GlyphObject*>(holder.get()))
                    VisitGlyphObject(*glyph);
}

void WebFileVisitor::VisitGlyphObject(GlyphObject& glyph)
{
    DrawObject* object = glyph.GetObject();
    if (!object)
        return;
    OrvelGDI::DocResource* resource = nullptr;
    if (auto* gif = DynamicDowncast<AnimatedGIFObject>(static_cast<CObject*>(object)))
        resource = gif->GetResource();
    else if (auto* picture = DynamicDowncast<PictureObject>(static_cast<CObject*>(object)))
        resource = picture->GetResource();
    if (resource)
        ReportPicture(object->GetWebExportInfo(false), resource, WebFileTreeItem::Kind::kGlyphObject, nullptr, object);
    VisitHtmlCodeResources(object, object, WebFileTreeItem::Kind::kAnnoResourceGlyphObject);
}

void WebFileVisitor::VisitTextLink(Story::CStory& story, size_t from, size_t to, const HyperLinkAttProxy& link)
{
    const ResourceOutputPair& file = link.GetFile();
    if (!file.GetResource())
        return;
    // The link's own record stays as it is: the text shares it.
    WebOutputFile output;
    output.Assign(file.GetOutputFile());
    const std::wstring name = output.GetFileName().empty() ? SourceName(file.GetResource().get()) : output.GetFileName();
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kHyperlinkedTextFile, m_document, name);
    item->SetSource(nullptr, nullptr, file.GetResource().get());
    item->SetTextRun(&story, from, to);
    AddFile(output, std::move(item));
}

void WebFileVisitor::VisitSiteBackground()
{
    const auto* colours = dynamic_cast<const DocColours*>(m_document->GetKeyedObject(L"DocColours"));
    if (const WebBackgroundInfo* background = colours ? colours->GetBackgroundInfo() : nullptr)
        VisitBackgroundImages(*background, WebFileTreeItem::Kind::kDocColoursBkImage, nullptr);
}

void WebFileVisitor::VisitPageBackground(Spread* spread, bool ownOnly)
{
    const Spread* from = nullptr;
    const WebBackgroundInfo* background = spread ? PageOwnBackground(*spread, &from) : nullptr;
    if (!background || (ownOnly && from != spread))
        return;
    VisitBackgroundImages(*background, WebFileTreeItem::Kind::kBkImage, const_cast<Spread*>(from));
}

void WebFileVisitor::VisitBackgroundImages(const WebBackgroundInfo& background, WebFileTreeItem::Kind kind,
                                           Spread* spread)
{
    for (int i = 0; i < background.GetImageCount(); ++i) {
        WebBackgroundImageInfo* entry = background.GetImageAt(i);
        OrvelGDI::DocResource* image = entry ? entry->GetImage() : nullptr;
        if (image)
            ReportPicture(entry->GetExportInfo(), image, kind, spread, nullptr);
    }
}

void WebFileVisitor::ReportPicture(WebExportInfo* settings, OrvelGDI::DocResource* resource, WebFileTreeItem::Kind kind,
                                   Spread* spread, DrawObject* object)
{
    // A picture without settings of its own follows the site's; the walk
    // leaves the document as it is.
    WebExportInfo defaults;
    if (!settings)
        settings = &defaults;
    if (!ExportMakesFile(settings, resource))
        return;
    PictureExportInfo decided;
    decided.FillForObject(m_pictures, m_naming, settings, SourceName(resource), false, false, false);
    auto item = WebFileTreeItem::Make(kind, m_document, decided.fileName);
    item->SetSource(spread, object, resource);
    item->SetExportInfo(settings == &defaults ? nullptr : settings);
    AddExportInfoFile(settings, std::move(item));
}

void WebFileVisitor::VisitFavIcon()
{
    auto* icon = dynamic_cast<ResourceOutputPair*>(m_document->GetKeyedObject(L"FavIcon"));
    if (!icon || !icon->GetResource())
        return;
    const std::wstring name = icon->GetResourceName(m_naming);
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kFavIcon, m_document, name);
    item->SetSource(nullptr, nullptr, icon->GetResource().get());
    ReportOwnedFile(icon->GetOutputFile(), std::move(item));
}

void WebFileVisitor::VisitFeeds()
{
    const auto* feeds = dynamic_cast<const CRSSFeeds*>(m_document->GetRSSFeeds());
    // A feed's own file is reported where the feed keeps it (renamed and
    // moved there); the links of its channels and articles report copies.
    using FeedSource = WebFileTreeItem::FeedSource;
    auto report = [this](const WebOutputFile& file, WebFileTreeItem::Kind kind, const std::wstring& name,
                         OrvelGDI::DocResource* resource, const FeedSource& source) {
        WebOutputFile output;
        output.Assign(file);
        auto item = WebFileTreeItem::Make(kind, m_document, name);
        item->SetSource(nullptr, nullptr, resource);
        item->SetFeedSource(source);
        AddFile(output, std::move(item));
    };
    auto reportLink = [this, &report](const Hyperlink* link, WebFileTreeItem::Kind kind, const FeedSource& source) {
        if (!link || link->GetType() != Hyperlink::kFile || !link->GetFileResource())
            return;
        const WebOutputFile& file = link->GetOutputFile();
        report(file, kind,
               file.GetFileName().empty() ? MakeWebFileName(m_naming, SourceName(link->GetFileResource()))
                                          : file.GetFileName(),
               link->GetFileResource(), source);
    };
    for (int f = 0; feeds && f < feeds->GetFeedCount(); ++f) {
        CRSSFeed* feed = feeds->GetFeed(f);
        // A feed without a file name is not published.
        if (!feed->GetOutputFile().GetFileName().empty()) {
            auto item =
                WebFileTreeItem::Make(WebFileTreeItem::Kind::kRSSFeed, m_document, feed->GetOutputFile().GetFileName());
            item->SetFeedSource({feed, nullptr, nullptr});
            ReportOwnedFile(feed->GetOutputFile(), std::move(item));
        }
        for (int c = 0; c < feed->GetChannelCount(); ++c) {
            CRSSChannel* channel = feed->GetChannel(c);
            reportLink(channel->GetSiteLink(), WebFileTreeItem::Kind::kRSSChannelLink, {feed, channel, nullptr});
            reportLink(channel->GetImageLink(), WebFileTreeItem::Kind::kRSSChannelImage, {feed, channel, nullptr});
            for (int i = 0; i < channel->GetItemCount(); ++i) {
                CRSSItem* item = channel->GetItem(i);
                reportLink(item->GetItemLink(), WebFileTreeItem::Kind::kRSSItemLink, {feed, channel, item});
                reportLink(item->GetEnclosure(), WebFileTreeItem::Kind::kRSSItemEnclosure, {feed, channel, item});
            }
        }
    }
}

void WebFileVisitor::VisitSitemap()
{
    if (!m_document || !(m_document->GetSiteSettings().searchEngineFlags & kSitemapFlag))
        return;
    // The document's own location of the sitemap when it keeps one; the
    // site root under the default name otherwise.
    if (auto* kept = dynamic_cast<WebOutputFile*>(m_document->GetKeyedObject(L"SitemapOutputFile"))) {
        const std::wstring name = kept->GetFileName().empty() ? std::wstring(L"sitemap.xml") : kept->GetFileName();
        ReportOwnedFile(*kept, WebFileTreeItem::Make(WebFileTreeItem::Kind::kSitemap, m_document, name));
        return;
    }
    m_sitemap->SetFileName(L"sitemap.xml");
    AddFile(*m_sitemap, WebFileTreeItem::Make(WebFileTreeItem::Kind::kSitemap, m_document, L"sitemap.xml"));
}

void WebFileVisitor::VisitRobots()
{
    if (!m_document || !(m_document->GetSiteSettings().searchEngineFlags & kRobotsFlag))
        return;
    // The robots file always sits in the site root; its location is the walk's own.
    WebOutputFile robots;
    robots.SetFileName(L"robots.txt");
    AddFile(robots, WebFileTreeItem::Make(WebFileTreeItem::Kind::kRobot, m_document, L"robots.txt"));
}

namespace {

class SiteTreeFiles : public WebTreeVisitor {
public:
    explicit SiteTreeFiles(WebFileVisitor& walk) : WebTreeVisitor(walk.GetDocument()), m_walk(walk) {}
    int VisitHtmlPage(WebTreeHtmlPage* page) override
    {
        m_walk.VisitHtmlPage(page);
        return 0;
    }
    int VisitExternalLink(WebTreeExternalLink* node) override
    {
        m_walk.VisitOffsitePage(node);
        return 0;
    }

private:
    WebFileVisitor& m_walk;
};

} // namespace

void WebFileVisitor::VisitSiteTree()
{
    if (!m_document)
        return;
    SiteTreeFiles files(*this);
    files.VisitSite();
}

void WebFileVisitor::VisitHtmlPage(WebTreeHtmlPage* page)
{
    if (!page)
        return;
    WebOutputFile& file = page->GetOutputFile();
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kHtmlPage, m_document, file.GetFileName());
    item->SetSiteNode(page);
    ReportOwnedFile(file, std::move(item));
}

void WebFileVisitor::VisitOffsitePage(WebTreeExternalLink* node)
{
    Hyperlink* link = node ? node->GetHyperlink() : nullptr;
    if (!link || link->GetType() != Hyperlink::kFile || !link->GetFileResource())
        return;
    WebOutputFile& file = link->GetOutputFile();
    const std::wstring name =
        file.GetFileName().empty() ? MakeWebFileName(m_naming, SourceName(link->GetFileResource())) : file.GetFileName();
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kOffsitePage, m_document, name);
    item->SetSource(nullptr, nullptr, link->GetFileResource());
    item->SetSiteNode(node);
    ReportOwnedFile(file, std::move(item));
}

void WebFileVisitor::VisitHtmlCodeResources(HTMLAnnotationListOwner* owner, DrawObject* object,
                                            WebFileTreeItem::Kind kind)
{
    if (!owner)
        return;
    for (int i = 0; i < owner->GetResourceCount(); ++i) {
        auto* pair = dynamic_cast<ResourceOutputPair*>(owner->GetResourcePair(i));
        if (!pair)
            continue;
        WebOutputFile& file = pair->GetOutputFile();
        FileResource* resource = pair->GetResource().get();
        const std::wstring name = file.GetFileName().empty() ? MakeWebFileName(m_naming, SourceName(resource))
                                                             : file.GetFileName();
        auto item = WebFileTreeItem::Make(kind, m_document, name);
        item->SetSource(m_spread, object, resource);
        ReportOwnedFile(file, std::move(item));
    }
}

void WebFileVisitor::ReportOwnedFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item)
{
    if (item)
        item->SetLocation(&file);
    AddFile(file, std::move(item));
}

int WebFileVisitor::VisitSinglePage(Spread* spread)
{
    return VisitWebPage(spread, false);
}

int WebFileVisitor::VisitWebPage(Spread* spread, bool withObjects)
{
    if (!spread)
        return WALK_CONTINUE;
    WebPageProperties& page = spread->GetWebPageProperties();
    int index = 0;
    while (index < m_document->GetSpreadCount() && m_document->GetSpread(index) != spread)
        ++index;
    std::wstring name = page.GetFileName();
    if (name.empty())
        name = index == 0 ? L"index." + m_document->GetSiteSettings().pageFileExt
                          : L"page" + std::to_wstring(index + 1) + L"." + m_document->GetSiteSettings().pageFileExt;
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kSpread, m_document, name);
    item->SetSource(spread, nullptr, nullptr);
    ReportOwnedFile(page.GetWebSiteDirConn(), std::move(item));
    if (Hyperlink* redirect = page.GetRedirectLink(); redirect && redirect->GetType() == Hyperlink::kFile) {
        auto redirectItem = WebFileTreeItem::Make(
            WebFileTreeItem::Kind::kRedirect, m_document,
            redirect->GetOutputFile().GetFileName().empty() ? SourceName(redirect->GetFileResource())
                                                            : redirect->GetOutputFile().GetFileName());
        redirectItem->SetSource(spread, nullptr, redirect->GetFileResource());
        ReportOwnedFile(redirect->GetOutputFile(), std::move(redirectItem));
    }
    if (auto* sound = dynamic_cast<ResourceOutputPair*>(page.GetSound(false)); sound && sound->GetResource()) {
        auto soundItem = WebFileTreeItem::Make(WebFileTreeItem::Kind::kBkSound, m_document,
                                                           sound->GetResourceName(m_naming));
        soundItem->SetSource(spread, nullptr, sound->GetResource().get());
        ReportOwnedFile(sound->GetOutputFile(), std::move(soundItem));
    }
    // The pictures of its background; a single page's own files are those
    // of a background the page itself holds.
    VisitPageBackground(spread, !withObjects);
    // The files the page's own code brings along.
    m_spread = spread;
    VisitHtmlCodeResources(spread, nullptr);
    if (!withObjects) {
        m_spread = nullptr;
        return WALK_CONTINUE;
    }
    const int r = VisitPageObjects(spread);
    m_spread = nullptr;
    return r;
}

int WebFileVisitor::VisitPageObjects(Spread* spread)
{
    for (Tree* child = spread->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* layer = DynamicDowncast<Layer>(static_cast<CObject*>(child));
        if (!layer)
            continue;
        if (Spread* item = layer->GetPageItem(0))
            if (const int r = Tree::Visit(item, this, true); r != WALK_CONTINUE)
                return r;
    }
    return Tree::Visit(spread, this, false);
}

int WebFileVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    return VisitObjectFiles(object.Get(), true, nullptr);
}

int WebFileVisitor::VisitPictureObject(Visited<PictureObject> object)
{
    return VisitObjectFiles(object.Get(), true, object->GetResource());
}

int WebFileVisitor::VisitAnimatedGIFObject(Visited<AnimatedGIFObject> object)
{
    AnimatedGIFObject* gif = object.Get();
    ReportPicture(gif->GetWebExportInfo(false), gif->GetResource(), WebFileTreeItem::Kind::kAnimatedGIF, m_spread, gif);
    return VisitObjectFiles(gif, true, nullptr);
}

int WebFileVisitor::VisitObjectFiles(DrawObject* object, bool withPicture, OrvelGDI::DocResource* resource)
{
    if (withPicture)
        ReportPicture(object->GetWebExportInfo(false), resource, WebFileTreeItem::Kind::kDrawObject, m_spread, object);
    VisitHtmlCodeResources(object, object);
    VisitObjectLink(object);
    VisitNavTreeLinks(object);
    // The walk goes on into the object's children.
    return WALK_CONTINUE;
}

void WebFileVisitor::VisitNavTreeLinks(DrawObject* object)
{
    NavTreeOptions* options = object->GetNavTreeOptions(false);
    if (!options)
        return;
    const auto visit = [&](const auto& self, HyperlinkTree* first) -> void {
        for (HyperlinkTree* node = first; node; node = node->GetNextSibling()) {
            if (node->GetType() == Hyperlink::kFile && node->GetFileResource()) {
                WebOutputFile& file = node->GetOutputFile();
                const std::wstring name = file.GetFileName().empty()
                                              ? MakeWebFileName(m_naming, SourceName(node->GetFileResource()))
                                              : file.GetFileName();
                auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kNavTreeFile, m_document, name);
                item->SetSource(m_spread, object, node->GetFileResource());
                ReportOwnedFile(file, std::move(item));
            }
            self(self, node->GetFirstChild());
        }
    };
    visit(visit, options->GetCustomTree());
}

void WebFileVisitor::VisitLinkedFile(Hyperlink* link, WebFileTreeItem::Kind kind, DrawObject* object)
{
    if (!link || link->GetType() != Hyperlink::kFile || !link->GetFileResource())
        return;
    WebOutputFile& file = link->GetOutputFile();
    const std::wstring name =
        file.GetFileName().empty() ? MakeWebFileName(m_naming, SourceName(link->GetFileResource())) : file.GetFileName();
    auto item = WebFileTreeItem::Make(kind, m_document, name);
    item->SetSource(m_spread, object, link->GetFileResource());
    ReportOwnedFile(file, std::move(item));
}

void WebFileVisitor::VisitObjectLink(DrawObject* object)
{
    Hyperlink* link = object->GetHyperlink();
    if (!link)
        return;
    WebOutputFile& file = link->GetOutputFile();
    if (link->GetType() == Hyperlink::kFile) {
        VisitLinkedFile(link,
                        DynamicDowncast<VideoObject>(static_cast<CObject*>(object)) ? WebFileTreeItem::Kind::kVideo
                                                                                    : WebFileTreeItem::Kind::kHyperlinkedFile,
                        object);
    } else if (link->GetType() == Hyperlink::kImage && !file.GetFileName().empty()) {
        auto item =
            WebFileTreeItem::Make(WebFileTreeItem::Kind::kHyperlinkedImage, m_document, file.GetFileName());
        item->SetSource(m_spread, object, nullptr);
        ReportOwnedFile(file, std::move(item));
    }
}

int WebFileVisitor::VisitJavaAppletObject(Visited<JavaAppletObject> object)
{
    JavaAppletObject* applet = object.Get();
    FileResource* classFile = applet->GetClassResource();
    if (!classFile)
        return WALK_CONTINUE;
    // The further files lie beside the class file, under their own names.
    WebOutputFile& output = applet->GetClassOutput().GetOutputFile();
    auto item = WebFileTreeItem::Make(WebFileTreeItem::Kind::kJavaAppletClass, m_document,
                                                  applet->GetClassOutput().GetResourceName(m_naming));
    item->SetSource(m_spread, applet, classFile);
    ReportOwnedFile(output, std::move(item));
    for (const auto& resource : applet->GetJavaResources()) {
        if (!resource)
            continue;
        auto further = WebFileTreeItem::Make(WebFileTreeItem::Kind::kJavaAppletResource, m_document,
                                                         MakeWebFileName(m_naming, SourceName(resource.get())));
        further->SetSource(m_spread, applet, resource.get());
        ReportOwnedFile(output, std::move(further));
    }
    return VisitObjectFiles(applet, true, nullptr);
}

int WebFileVisitor::VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> object)
{
    AnimatedMarqueeObject* marquee = object.Get();
    for (int i = 0; i < marquee->GetHyperlinkCount(); ++i)
        VisitLinkedFile(marquee->GetHyperlinkAt(i), WebFileTreeItem::Kind::kAnimMarqueeHyperlinkedFile, marquee);
    return VisitJavaAppletObject(object.As<JavaAppletObject>());
}
