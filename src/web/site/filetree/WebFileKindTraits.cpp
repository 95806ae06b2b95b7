#include "web/site/filetree/WebFileKindTraits.h"

#include <map>

namespace {

using Kind = WebFileTreeItem::Kind;
using T = WebFileKindTraits;

const std::map<Kind, WebFileKindTraits>& Table()
{
    // Linked files the walk reports as copies (feeds, text links) cannot be
    // moved or renamed from here: the item holds no location to change.
    static const std::map<Kind, WebFileKindTraits> table = {
        {Kind::kSpread, {0, L"", 3, true, true, true, T::kPageRules}},
        {Kind::kRedirect, {6849, L"Page Redirect", 8}},
        {Kind::kBkSound, {6209, L"Background sound for page %s", 2, true, true, false}},
        {Kind::kDrawObject, {6250, L"Object %s", 2, true, true, true, T::kPictureRules}},
        {Kind::kAnimatedGIF, {6250, L"Object %s", 2, true, true, false, T::kFixedRules, L"gif", L"gif"}},
        {Kind::kHyperlinkedFile, {6452, L"File linked from %s"}},
        {Kind::kHyperlinkedImage, {6453, L"Image linked from %s", 2, true, true, true, T::kPictureRules}},
        {Kind::kSitemap, {6892, L"Search Engine Sitemap File", 10, false, true, false, T::kFixedRules, L"xml", L"xml"}},
        {Kind::kRobot, {6869, L"Search Engine Robots File", 11, false, false}},
        {Kind::kSiteResource, {6893, L"User-added resource", 12}},
        {Kind::kHtmlPage, {6442, L"HTML Page %s", 2, true, true, true, T::kPageRules}},
        {Kind::kOffsitePage, {6531, L"Offsite Page: %s", 7}},
        {Kind::kAnnoResource, {6204, L"HTML code resource for %s"}},
        {Kind::kNavTreeFile, {6509, L"File linked from %s"}},
        {Kind::kHyperlinkedTextFile, {6454, L"File linked from text in %s"}},
        {Kind::kDocColoursBkImage, {6245, L"Site background image", 2, true, true, true, T::kPictureRules}},
        {Kind::kBkImage, {6208, L"Background image for %s", 2, true, true, true, T::kPictureRules}},
        {Kind::kFavIcon, {6407, L"Site Favourites Icon", 2, true, true, true, T::kFixedRules, L"ico", L"ico"}},
        {Kind::kRSSFeed, {6875, L"RSS Feed %s", 2, true, true, true, T::kFixedRules, L"xml", L"xml"}},
        {Kind::kRSSChannelLink, {5301, L"RSS Channel %s Site Link", 2, false, false}},
        {Kind::kRSSChannelImage, {5296, L"RSS Channel %s Image", 2, false, false}},
        {Kind::kRSSItemLink, {5325, L"RSS Article %s", 2, false, false}},
        {Kind::kRSSItemEnclosure, {5321, L"Podcast Episode %s", 2, false, false}},
        {Kind::kJavaAppletClass, {6457, L"Class file for %s", 2, false, false, false}},
        {Kind::kJavaAppletResource, {6458, L"Resource file for %s", 2, false, false, false}},
        {Kind::kAnimMarqueeHyperlinkedFile, {6452, L"File linked from %s"}},
        {Kind::kVideo, {6940, L"Video file for %s", 2, true, true, false}},
        {Kind::kGlyphObject, {6250, L"Object %s", 2, true, true, true, T::kPictureRules}},
        {Kind::kAnnoResourceGlyphObject, {6204, L"HTML code resource for %s"}},
        {Kind::kDir, {7543, L"Directory", 1}},
    };
    return table;
}

} // namespace

const WebFileKindTraits& GetWebFileKindTraits(WebFileTreeItem::Kind kind)
{
    static const WebFileKindTraits none{0, L"", 2, false, false};
    const auto found = Table().find(kind);
    return found == Table().end() ? none : found->second;
}
