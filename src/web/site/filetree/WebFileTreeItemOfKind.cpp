#include "web/site/filetree/WebFileTreeItemOfKind.h"

#include "attributes/WebPageProperties.h"
#include "commands/CmdTransaction.h"
#include "commands/DocumentCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSFeeds.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "web/site/edit/WebEditCommandDrawObject.h"
#include "web/site/edit/WebEditCommandEditHTML.h"
#include "web/site/edit/WebEditCommandExportOptions.h"
#include "web/site/edit/WebEditCommandHyperlink.h"
#include "web/site/edit/WebEditCommandRSS.h"
#include "web/site/edit/WebEditCommandRobotsFile.h"
#include "web/site/edit/WebEditCommandSiteProperties.h"
#include "web/site/edit/WebEditCommandSitemapFile.h"
#include "web/site/edit/WebEditCommandSpread.h"
#include "web/site/filetree/WebFileKindTraits.h"
#include "web/site/pictures/WebPictureOptions.h"

namespace {

std::wstring Format(const std::wstring& pattern, const std::wstring& value)
{
    const size_t at = pattern.find(L"%s");
    return at == std::wstring::npos ? pattern : pattern.substr(0, at) + value + pattern.substr(at + 2);
}

std::wstring PictureExtension(const KendrelDoc* document)
{
    const auto* options =
        document ? dynamic_cast<const WebPictureOptions*>(document->GetKeyedObject(L"WebPictureOptions")) : nullptr;
    const int32_t format = options ? options->exportFormat : WebPictureOptions::kPng;
    if (format == WebPictureOptions::kGif)
        return OCResString::TextOr(25028, L"gif");
    if (format == WebPictureOptions::kJpeg)
        return OCResString::TextOr(25030, L"jpg");
    return OCResString::TextOr(25066, L"png");
}

} // namespace

std::wstring WebFileTreeItemOfKind::GetSourceName() const
{
    // A feed's files are named by the article, the channel, or the feed's
    // first channel.
    const FeedSource& feed = GetFeedSource();
    if (feed.item)
        return feed.item->GetTitle();
    if (feed.channel)
        return feed.channel->GetTitle();
    if (feed.feed)
        return feed.feed->GetChannel(0) ? feed.feed->GetChannel(0)->GetTitle() : std::wstring();
    if (DrawObject* object = GetObject()) {
        if (!object->GetObjectName().empty())
            return object->GetObjectName();
        return object->GetNameBase();
    }
    if (Spread* spread = GetSpread())
        return spread->GetWebPageProperties().GetPageName();
    return {};
}

std::wstring WebFileTreeItemOfKind::GetDescription() const
{
    const WebFileKindTraits& traits = GetWebFileKindTraits(GetKind());
    if (!traits.descriptionId)
        return {};
    return Format(OCResString::TextOr(traits.descriptionId, traits.description), GetSourceName());
}

bool WebFileTreeItemOfKind::CanChangeExtension() const
{
    return GetWebFileKindTraits(GetKind()).canChangeExtension;
}

void WebFileTreeItemOfKind::GetExtensionRules(std::wstring& allowed, std::wstring& defaultExtension) const
{
    const WebFileKindTraits& traits = GetWebFileKindTraits(GetKind());
    switch (traits.rules) {
    case WebFileKindTraits::kPictureRules:
        allowed = L"gif;png;jpg;jpeg";
        defaultExtension = PictureExtension(GetDocument());
        return;
    case WebFileKindTraits::kPageRules:
        allowed = OCResString::TextOr(25079, L"html,htm,xhtml,shtml,php,asp,aspx,jsp,pl,cfm");
        defaultExtension = GetDocument() ? GetDocument()->GetSiteSettings().pageFileExt : std::wstring(L"html");
        return;
    case WebFileKindTraits::kFixedRules:
        allowed = traits.allowed;
        defaultExtension = traits.defaultExtension;
        return;
    case WebFileKindTraits::kAnyName:
        break;
    }
    WebFileTreeItem::GetExtensionRules(allowed, defaultExtension);
}

void WebFileTreeItemOfKind::GetImages(int& image, int& selected) const
{
    image = selected = GetWebFileKindTraits(GetKind()).image;
}

std::shared_ptr<WebEditCommand> WebFileTreeItemOfKind::MakeEditCommand() const
{
    DrawObject* object = GetObject();
    Spread* spread = GetSpread();
    switch (GetKind()) {
    case Kind::kSpread:
        return std::make_shared<WebEditCommandSpread>(spread, 0);
    case Kind::kRedirect:
        return std::make_shared<WebEditCommandSpread>(spread, 7);
    case Kind::kBkSound:
        return std::make_shared<WebEditCommandSpread>(spread, 3);
    case Kind::kBkImage:
        if (spread && spread->IsMasterSpread())
            return std::make_shared<WebEditCommandMasterSpread>(spread);
        return std::make_shared<WebEditCommandSpread>(spread, 3);
    case Kind::kDrawObject:
    case Kind::kAnimatedGIF:
        return object ? std::make_shared<WebEditCommandExportOptions>(object, -1) : nullptr;
    case Kind::kHyperlinkedFile:
    case Kind::kHyperlinkedImage:
        return object ? std::make_shared<WebEditCommandHyperlink>(object) : nullptr;
    case Kind::kVideo:
    case Kind::kJavaAppletClass:
    case Kind::kJavaAppletResource:
    case Kind::kAnimMarqueeHyperlinkedFile:
    case Kind::kNavTreeFile:
        return object ? std::make_shared<WebEditCommandDrawObject>(object) : nullptr;
    case Kind::kAnnoResource:
        if (object)
            return std::make_shared<WebEditCommandEditHTML>(object, object);
        return spread ? std::make_shared<WebEditCommandEditHTML>(nullptr, spread) : nullptr;
    case Kind::kRobot:
        return std::make_shared<WebEditCommandRobotsFile>();
    case Kind::kSitemap:
        return std::make_shared<WebEditCommandSitemapFile>();
    case Kind::kFavIcon:
        return std::make_shared<WebEditCommandSiteProperties>(12);
    case Kind::kRSSFeed:
        return GetFeedSource().feed ? std::make_shared<WebEditCommandRSSFeed>(GetDisplayText(), GetFeedSource().feed)
                                    : nullptr;
    case Kind::kRSSChannelLink:
    case Kind::kRSSChannelImage:
        return GetFeedSource().channel ? std::make_shared<WebEditCommandRSSChannel>(
                                             GetKind() == Kind::kRSSChannelLink ? 1 : 2, GetFeedSource().channel)
                                       : nullptr;
    case Kind::kRSSItemLink:
    case Kind::kRSSItemEnclosure:
        return GetFeedSource().item ? std::make_shared<WebEditCommandRSSItem>(
                                          GetKind() == Kind::kRSSItemLink ? 1 : 2, GetFeedSource().item)
                                    : nullptr;
    case Kind::kSiteResource:
    case Kind::kDir:
        return std::make_shared<WebEditCommand>();
    default:
        // The site colours' editor is not offered from the file list; the
        // kinds with sources of their own make their editors themselves.
        return nullptr;
    }
}

bool WebFileTreeItemOfKind::RunCommand(DocumentCmd* command) const
{
    Kernel::CPtr<DocumentCmd> held(command);
    if (!GetDocument())
        return false;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoDocumentCmd(held);
    transaction.Close();
    return true;
}
