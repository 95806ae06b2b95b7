#include "WebSite.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/visitors/HyperlinkUpdateVisitor.h"
#include "web/visitors/ISiteBaseUrlPrompt.h"
#include "web/visitors/WebAbsoluteLinkVisitor.h"

using namespace vt::test;

namespace {

struct Remap {
    int page;
    int expected; // -1: the link goes
};

void ExpectRemaps(const HyperlinkUpdateVisitor& update, std::initializer_list<Remap> cases, int32_t type = Hyperlink::kPage)
{
    for (const Remap& c : cases) {
        Hyperlink link;
        if (type == Hyperlink::kHtmlPage)
            link.SetHtmlPage(c.page);
        else
            link.SetPage(c.page);
        std::unique_ptr<Hyperlink> rewritten = update.Rewrite(link);
        if (c.expected < 0) {
            EXPECT_EQ(rewritten, nullptr) << c.page;
            continue;
        }
        ASSERT_NE(rewritten, nullptr) << c.page;
        EXPECT_EQ(rewritten->GetLinkPageId(), c.expected) << "page " << c.page;
    }
}

} // namespace

TEST(HyperlinkUpdateVisitor, RemapsPageLinksForEachKindOfPageChange)
{
    WebSite site;
    {
        HyperlinkUpdateVisitor del(&site.doc);
        del.SetPageCount(10);
        del.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 3, 3, HyperlinkUpdateVisitor::SCOPE_PAGES, 7);
        ExpectRemaps(del, {{3, 4}, {4, 3}, {5, 3}, {9, 6}, {2, 2}, {0, 0}});
        EXPECT_FALSE(del.IsPageAffected(2));
    }
    {
        HyperlinkUpdateVisitor move(&site.doc);
        move.SetPageCount(10);
        move.RecordMovePage(2, 5);
        ExpectRemaps(move, {{2, 5}, {3, 2}, {4, 3}, {5, 4}, {0, 0}, {1, 1}, {6, 6}});
    }
    {
        HyperlinkUpdateVisitor insert(&site.doc);
        insert.SetPageCount(10);
        insert.RecordInsertPages(2, 2);
        ExpectRemaps(insert, {{1, 1}, {2, 4}, {5, 7}, {9, 9}}); // clamped to the last page
    }
    {
        // An HTML page deleted without a destination: links to it go, links
        // to other HTML pages and page links stay.
        HyperlinkUpdateVisitor html(&site.doc);
        html.SetPageCount(10);
        html.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_HTML_PAGES, 4, 1, 0, -1);
        ExpectRemaps(html, {{4, -1}, {5, 5}}, Hyperlink::kHtmlPage);
        ExpectRemaps(html, {{4, 4}});
    }
}

namespace {

// Links to pages 0 and 1 on objects, in a page's redirect and in a menu.
struct LinkedSite : WebSite {
    QuickShape* toAbout;
    QuickShape* anchorLink;
    QuickShape* mail;
    QuickShape* menuOwner;

    LinkedSite()
    {
        toAbout = ShapeIn(home->GetTopLayer(), L"to about");
        Hyperlink page;
        page.SetPage(1);
        toAbout->SetHyperlink(&page);
        anchorLink = ShapeIn(home->GetTopLayer(), L"anchor");
        Hyperlink anchor;
        anchor.SetAnchorOnPage(0, L"Top");
        anchorLink->SetHyperlink(&anchor);
        mail = ShapeIn(about->GetTopLayer(), L"mail");
        Hyperlink address;
        address.SetEmail(L"info@example.org");
        mail->SetHyperlink(&address);
        menuOwner = ShapeIn(about->GetTopLayer(), L"menu");
        NavTreeOptions* menu = menuOwner->GetNavTreeOptions(true);
        menu->SetFactoryType(NavFactoryType::Custom);
        auto first = std::make_unique<HyperlinkTree>();
        first->SetPage(0);
        auto child = std::make_unique<HyperlinkTree>();
        child->SetPage(1);
        first->AppendChild(std::move(child));
        menu->SetCustomTree(std::move(first), true);
        auto redirect = std::make_unique<Hyperlink>();
        redirect->SetPage(1);
        home->GetWebPageProperties().SetRedirect(std::move(redirect), 5, 0, 400, 300);
    }

    int MenuChildPage() const
    {
        return menuOwner->GetNavTreeOptions(false)->GetCustomTree()->GetFirstChild()->GetLinkPageId();
    }
};

} // namespace

TEST(HyperlinkUpdateVisitor, DeletingAPageReaimsEveryHolderAndUndoRestoresThem)
{
    LinkedSite site;
    const Hyperlink* mailBefore = site.mail->GetHyperlink();
    HyperlinkUpdateVisitor update(&site.doc);
    update.SetPageCount(2);
    // The about page (1) goes; its links go to the home page (0).
    update.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 1, 1, HyperlinkUpdateVisitor::SCOPE_PAGES, 0);
    update.Prepare();
    EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 0);
    EXPECT_EQ(site.home->GetWebPageProperties().GetRedirectLink()->GetLinkPageId(), 0);
    EXPECT_EQ(site.home->GetWebPageProperties().GetRedirectInterval(), 5);
    EXPECT_EQ(site.MenuChildPage(), 0);
    EXPECT_EQ(site.mail->GetHyperlink(), mailBefore); // not affected: untouched

    for (int round = 0; round < 2; ++round) {
        update.Revert();
        EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 1);
        EXPECT_EQ(site.home->GetWebPageProperties().GetRedirectLink()->GetLinkPageId(), 1);
        EXPECT_EQ(site.MenuChildPage(), 1);
        update.Apply();
        EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 0);
        EXPECT_EQ(site.MenuChildPage(), 0);
    }
}

TEST(HyperlinkUpdateVisitor, AnchorRenamesAndRemovalsFollowTheAnchorsPage)
{
    LinkedSite site;
    HyperlinkUpdateVisitor rename(&site.doc);
    rename.RecordAnchorRename(site.home, L"top", L"Start"); // names compare ignoring case
    rename.Prepare();
    int32_t page = -1;
    std::wstring name;
    ASSERT_TRUE(site.anchorLink->GetHyperlink()->ParseAnchor(page, name));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(name, L"Start");
    rename.Revert();
    site.anchorLink->GetHyperlink()->ParseAnchor(page, name);
    EXPECT_EQ(name, L"Top");

    // An anchor of the same name on another page is not this one.
    HyperlinkUpdateVisitor elsewhere(&site.doc);
    elsewhere.RecordAnchorRemoval(site.about, L"Top", true, false);
    elsewhere.Prepare();
    EXPECT_EQ(site.anchorLink->GetHyperlink()->GetType(), Hyperlink::kAnchor);

    HyperlinkUpdateVisitor keep(&site.doc);
    keep.RecordAnchorRemoval(site.home, L"Top", true, true);
    keep.Prepare();
    EXPECT_EQ(site.anchorLink->GetHyperlink()->GetType(), Hyperlink::kPage);
    EXPECT_EQ(site.anchorLink->GetHyperlink()->GetLinkPageId(), 0);
    keep.Revert();

    HyperlinkUpdateVisitor clear(&site.doc);
    clear.RecordAnchorRemoval(site.home, L"Top", true, false);
    clear.Prepare();
    EXPECT_EQ(site.anchorLink->GetHyperlink(), nullptr);
    clear.Revert();
    EXPECT_EQ(site.anchorLink->GetHyperlink()->GetType(), Hyperlink::kAnchor);
}

TEST(HyperlinkUpdateVisitor, FrameRenamesReaimTargetsAndInsertedPagesKeepThem)
{
    LinkedSite site;
    Hyperlink framed;
    framed.SetURL(L"https://example.org/");
    framed.GetTarget().SetKind(HyperlinkTarget::kIFrame);
    framed.GetTarget().SetFrameName(L"viewer");
    framed.GetTarget().SetPageIndex(1);
    site.mail->SetHyperlink(&framed);

    HyperlinkUpdateVisitor rename(&site.doc);
    rename.RecordFrameRename(site.about, L"viewer", L"player");
    rename.Prepare();
    EXPECT_EQ(site.mail->GetHyperlink()->GetTarget().GetFrameName(), L"player");
    EXPECT_EQ(site.mail->GetHyperlink()->GetURL(), L"https://example.org/");
    rename.Revert();
    EXPECT_EQ(site.mail->GetHyperlink()->GetTarget().GetFrameName(), L"viewer");

    // A target on a page that moves along with an insert follows it.
    HyperlinkUpdateVisitor insert(&site.doc);
    insert.SetPageCount(4);
    insert.RecordInsertPages(1, 2);
    insert.Prepare();
    EXPECT_EQ(site.mail->GetHyperlink()->GetTarget().GetPageIndex(), 3);
    EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 3);
}

namespace {

class BaseUrlAnswer : public ISiteBaseUrlPrompt {
public:
    explicit BaseUrlAnswer(bool ok) : m_ok(ok) { SetSiteBaseUrlPrompt(this); }
    ~BaseUrlAnswer() override { SetSiteBaseUrlPrompt(nullptr); }
    bool AskSiteBaseUrl(KendrelDoc& document, const std::wstring& prompt) override
    {
        ++asked;
        EXPECT_NE(prompt.find(L"needs to know the URL"), std::wstring::npos);
        if (m_ok)
            document.GetSiteSettings().siteBaseUrl = L"https://www.example.org/";
        return m_ok;
    }
    int asked = 0;

private:
    bool m_ok;
};

} // namespace

TEST(WebAbsoluteLinkVisitor, AsksForTheBaseUrlOnlyWhenSomethingNeedsIt)
{
    struct Case {
        const char* what;
        std::function<void(LinkedSite&)> setUp;
        bool force;
        bool asked;
    };
    const Case cases[] = {
        {"relative links only", [](LinkedSite&) {}, false, false},
        {"forced by the caller", [](LinkedSite&) {}, true, true},
        {"a page link forcing absolute", [](LinkedSite& s) { s.toAbout->GetHyperlink()->SetForceAbsolute(true); }, false, true},
        {"a mail link forcing absolute", [](LinkedSite& s) { s.mail->GetHyperlink()->SetForceAbsolute(true); }, false, false},
        {"the document setting", [](LinkedSite& s) { s.doc.GetSiteSettings().forceAbsoluteLinks = true; }, false, true},
        {"a menu entry forcing absolute",
         [](LinkedSite& s) { s.menuOwner->GetNavTreeOptions(false)->GetCustomTree()->SetForceAbsolute(true); }, false, true},
        {"a redirect forcing absolute",
         [](LinkedSite& s) {
             auto r = std::make_unique<Hyperlink>();
             r->SetPage(1);
             r->SetForceAbsolute(true);
             s.about->GetWebPageProperties().SetRedirect(std::move(r), 0, 0, 400, 300);
         },
         false, true},
        {"a site with a base URL", [](LinkedSite& s) {
             s.doc.GetSiteSettings().siteBaseUrl = L"https://a.example/";
             s.toAbout->GetHyperlink()->SetForceAbsolute(true);
         }, true, false},
    };
    for (const Case& c : cases) {
        LinkedSite site;
        c.setUp(site);
        BaseUrlAnswer answer(true);
        WebAbsoluteLinkVisitor check(&site.doc);
        EXPECT_TRUE(check.EnsureSiteBaseUrl(c.force)) << c.what;
        EXPECT_EQ(answer.asked, c.asked ? 1 : 0) << c.what;
    }
}

TEST(WebAbsoluteLinkVisitor, CancellingTheQuestionStopsPublishing)
{
    LinkedSite site;
    site.toAbout->GetHyperlink()->SetForceAbsolute(true);
    {
        BaseUrlAnswer cancel(false);
        WebAbsoluteLinkVisitor check(&site.doc);
        EXPECT_FALSE(check.EnsureSiteBaseUrl(false));
        EXPECT_TRUE(check.IsAbsoluteNeeded());
    }
    // Without a dialog to ask, publishing does not go on either.
    WebAbsoluteLinkVisitor unattended(&site.doc);
    EXPECT_FALSE(unattended.EnsureSiteBaseUrl(false));
}
