#include "../DocumentFileSupport.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/RegisterDocumentClasses.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "objects/pictures/RegisterPictureClasses.h"

#include <gtest/gtest.h>

namespace {

class SitePagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        RegisterSiteTreeClasses();
    }

    // Five pages; the tree: P0 (home), an HTML page holding P3 then P1, P2,
    // then P4.
    void SetUp() override
    {
        vt::test::BuildSite(doc, 5, 0);
        site = WebSiteProperties::Ensure(doc);
        ASSERT_NE(site, nullptr);
        for (int i = 0; i < 5; ++i)
            page[i] = SitePages::GetWebPageOfSpreadIndex(doc, i);
        html = new WebTreeHtmlPage(&doc, site->NextHtmlPageId());
        site->InsertNode(html, page[0], false, false, true);
        for (int i : {3, 1}) {
            site->RemoveNode(page[i]);
            site->InsertNode(page[i], html, true, true, false);
        }
    }

    KendrelDoc doc;
    WebSiteProperties* site = nullptr;
    WebSiteDocPage* page[5] = {};
    WebTreeHtmlPage* html = nullptr;
};

TEST_F(SitePagesTest, SpreadsAndPageNodesFindEachOther)
{
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(page[i], nullptr) << i;
        EXPECT_EQ(SitePages::GetSpreadOfPage(doc, page[i]), doc.GetSpread(i));
        EXPECT_EQ(SitePages::GetWebPageOfSpread(doc, doc.GetSpread(i)), page[i]);
    }
    EXPECT_EQ(SitePages::GetWebPageOfSpreadIndex(doc, -1), nullptr);
    EXPECT_EQ(SitePages::GetWebPageOfSpreadIndex(doc, 5), nullptr);
    EXPECT_EQ(SitePages::GetSpreadOfPage(doc, nullptr), nullptr);
    EXPECT_EQ(SitePages::GetWebPageOfSpread(doc, doc.GetMasterSpread(0)), nullptr) << "a master is no page";

    EXPECT_EQ(SitePages::IndexOfWebPageNode(doc, html), 3) << "a node that is no page: its first page below";
    EXPECT_EQ(SitePages::IndexOfWebPageNode(doc, page[2]), 2);
    EXPECT_EQ(SitePages::IndexOfWebPageNode(doc, nullptr), -1);
    EXPECT_EQ(SitePages::FindSiteNodeById(doc, html->GetUid()), html);
    EXPECT_EQ(SitePages::FindSiteNodeById(doc, page[1]->GetUid()), page[1]);
    EXPECT_EQ(SitePages::FindSiteNodeById(doc, 0xDEADBEEFull), nullptr);
}

TEST_F(SitePagesTest, PagesCountFromTheHomePageInTreeOrder)
{
    // Tree order of pages from the home page: P0, P3, P1, P2, P4.
    const int expected[] = {0, 3, 1, 2, 4, 0};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(SitePages::GetSpreadIndexOfSitePage(doc, n), expected[n]) << n << ": past the last, the home page";
    EXPECT_EQ(SitePages::GetHomePageSpreadIndex(doc), 0);
    site->SetHomePage(page[2]);
    EXPECT_EQ(SitePages::GetHomePageSpreadIndex(doc), 2);
    EXPECT_EQ(SitePages::GetSpreadIndexOfSitePage(doc, 1), 4);
    site->SetHomePage(html);
    EXPECT_EQ(SitePages::GetHomePageSpreadIndex(doc), 0) << "the first page from the root";

    KendrelDoc noSite;
    EXPECT_EQ(SitePages::GetHomePageSpreadIndex(noSite), 0);
    EXPECT_EQ(SitePages::GetSpreadIndexOfSitePage(noSite, 2), 0);
    EXPECT_EQ(SitePages::GetWebPageOfSpreadIndex(noSite, 0), nullptr);
}

TEST_F(SitePagesTest, ListsFollowTheTreeWithDepths)
{
    auto* link = new WebTreeExternalLink(&doc);
    site->InsertNode(link, page[1], true, true, false); // below P1, two deep
    std::vector<std::wstring> names;
    std::vector<int> depths;
    SitePages::GetPageNameList(doc, names, depths, false);
    EXPECT_EQ(names, (std::vector<std::wstring>{page[0]->GetTitle(), page[3]->GetTitle(), page[1]->GetTitle(),
                                                page[2]->GetTitle(), page[4]->GetTitle()}));
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 1, 0, 0}));
    names.clear();
    depths.clear();
    SitePages::GetPageNameList(doc, names, depths, true);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"index", L"page4", L"page2", L"page3", L"page5"}));
    EXPECT_EQ(SitePages::GetHtmlCodePages(doc), std::vector<WebTreeHtmlPage*>{html});
    EXPECT_EQ(SitePages::GetExternalLinks(doc), std::vector<WebTreeExternalLink*>{link});
    EXPECT_EQ(SitePages::GetSpreadIndexOfSitePage(doc, 3), 2) << "a link is no page";

    KendrelDoc noSite;
    names.clear();
    SitePages::GetPageNameList(noSite, names, depths, false);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(SitePages::GetExternalLinks(noSite).empty());
}

TEST_F(SitePagesTest, NodesAreFoundByTheAddressTheyPublishTo)
{
    page[2]->GetPageProperties()->GetWebSiteDirConn().SetSavedPath(L"sub\\dir");
    EXPECT_EQ(SitePages::GetPageUrlByIndex(doc, 0), L"index.html");
    EXPECT_EQ(SitePages::GetPageUrlByIndex(doc, 2), L"sub/dir/page3.html");
    EXPECT_EQ(SitePages::GetPageUrlByIndex(doc, -1), L"");
    EXPECT_EQ(SitePages::GetPageUrlByIndex(doc, 5), L"");

    html->GetOutputFile().SetSavedPath(L"code/");
    html->GetOutputFile().SetFileName(L"Raw.html");
    auto* link = new WebTreeExternalLink(&doc);
    auto address = std::make_unique<Hyperlink>();
    address->SetURL(L"https://example.org/news/");
    link->SetHyperlink(std::move(address));
    site->InsertNode(link, page[4], false, false, true);

    const struct {
        const wchar_t* url;
        WebTree* expected;
    } cases[] = {
        {L"index.html", page[0]},
        {L"SUB/DIR/Page3.HTML", page[2]},
        {L"page3.html", nullptr}, // the page lives in its folder
        {L"code/raw.html", html},
        {L"https://example.org/news", link},
        {L"https://EXAMPLE.org/news//", link},
        {L"https://example.org/", nullptr},
        {L"", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SitePages::FindWebNodeByUrl(doc, c.url), c.expected) << std::string(c.url, c.url + wcslen(c.url));

    // Two stored names may clash: the first in tree order wins (P3 sits
    // under the HTML page, before P4).
    doc.GetSpread(4)->SetSitePageFileName(L"same.html");
    doc.GetSpread(3)->SetSitePageFileName(L"same.html");
    EXPECT_EQ(SitePages::FindWebNodeByUrl(doc, L"same.html"), page[3]);

    KendrelDoc noSite;
    EXPECT_EQ(SitePages::GetPageUrlByIndex(noSite, 0), L"");
    EXPECT_EQ(SitePages::FindWebNodeByUrl(noSite, L"index.html"), nullptr);
}

TEST_F(SitePagesTest, HomePageAndNavigationScript)
{
    EXPECT_TRUE(SitePages::IsHomePageNode(doc, page[0]));
    EXPECT_FALSE(SitePages::IsHomePageNode(doc, page[1]));
    EXPECT_FALSE(SitePages::IsHomePageNode(doc, nullptr));
    site->SetHomePage(page[1]);
    EXPECT_TRUE(SitePages::IsHomePageNode(doc, page[1]));
    EXPECT_FALSE(SitePages::IsHomePageNode(doc, page[0]));

    EXPECT_EQ(SitePages::GetNavTreeScriptPath(doc), L"vtscripts/global_navtree.js");
    auto folder = std::make_unique<WebSiteDirectoryConnection>();
    folder->SetSavedPath(L"assets\\js");
    ASSERT_TRUE(doc.SetKeyedObject(L"WebScriptsDir", std::move(folder)));
    EXPECT_EQ(SitePages::GetNavTreeScriptPath(doc), L"assets/js/global_navtree.js");
}

} // namespace
