#include "web/site/filetree/InstallWebFileTreeItems.h"

#include "web/site/filetree/WebFileKindTraits.h"
#include "web/site/filetree/WebFileTreeItemExportInfo.h"
#include "web/site/filetree/WebFileTreeItemFixed.h"
#include "web/site/filetree/WebFileTreeItemNameAndDir.h"
#include "web/site/filetree/WebFileTreeItemSiteNode.h"
#include "web/site/filetree/WebFileTreeItemSitemap.h"
#include "web/site/filetree/WebFileTreeItemSpread.h"
#include "web/site/filetree/WebFileTreeItemTextLink.h"

namespace {

using Kind = WebFileTreeItem::Kind;

std::unique_ptr<WebFileTreeItem> MakeItem(Kind kind, KendrelDoc* document, std::wstring name)
{
    switch (kind) {
    case Kind::kSpread:
        return std::make_unique<WebFileTreeItemSpread>(kind, document, std::move(name));
    case Kind::kSitemap:
        return std::make_unique<WebFileTreeItemSitemap>(kind, document, std::move(name));
    case Kind::kRobot:
        return std::make_unique<WebFileTreeItemFixed>(kind, document, std::move(name));
    case Kind::kDrawObject:
    case Kind::kAnimatedGIF:
    case Kind::kDocColoursBkImage:
    case Kind::kBkImage:
    case Kind::kGlyphObject:
        return std::make_unique<WebFileTreeItemExportInfo>(kind, document, std::move(name));
    case Kind::kHtmlPage:
    case Kind::kOffsitePage:
        return std::make_unique<WebFileTreeItemSiteNode>(kind, document, std::move(name));
    case Kind::kHyperlinkedTextFile:
        return std::make_unique<WebFileTreeItemTextLink>(kind, document, std::move(name));
    case Kind::kDir:
        // Folder rows are made by the tree itself, with their folder.
        return nullptr;
    default:
        return std::make_unique<WebFileTreeItemNameAndDir>(kind, document, std::move(name));
    }
}

} // namespace

void InstallWebFileTreeItems()
{
    WebFileTreeItem::SetFactory(&MakeItem);
}
