#include "WebSite.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/rss/CRSSFeeds.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "text/FrameLayout.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "web/visitors/CompleteHyperlinkVisitor.h"
#include "web/visitors/HyperlinkUpdateVisitor.h"
#include "web/visitors/ISiteBaseUrlPrompt.h"
#include "web/visitors/LightBoxLinkFinder.h"
#include "web/visitors/PageTextVisitor.h"
#include "web/visitors/LinkAreaCollector.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "document/core/ILinkAreaSink.h"
#include "attributes/HyperlinkTarget.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <functional>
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
        // Without a redirect, links to the removed pages go (none is sent
        // to the page that takes the number); later pages move down.
        HyperlinkUpdateVisitor del(&site.doc);
        del.SetPageCount(10);
        del.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 3, 2, 0, -1);
        ExpectRemaps(del, {{3, -1}, {4, -1}, {5, 3}, {9, 7}, {2, 2}});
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

        // A feed whose channel and item link to the about page; the item's
        // enclosure is a mail link no page change touches.
        auto feeds = std::make_unique<CRSSFeeds>();
        channel = feeds->AddFeed()->AddChannel();
        auto site = std::make_unique<Hyperlink>();
        site->SetPage(1);
        channel->ExchangeSiteLink(std::move(site));
        item = channel->AddItem();
        auto itemLink = std::make_unique<Hyperlink>();
        itemLink->SetPage(1);
        item->ExchangeItemLink(std::move(itemLink));
        auto enclosure = std::make_unique<Hyperlink>();
        enclosure->SetEmail(L"feed@example.org");
        item->ExchangeEnclosure(std::move(enclosure));
        doc.SetRSSFeeds(std::move(feeds));
    }
    CRSSChannel* channel;
    CRSSItem* item;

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
    const Hyperlink* enclosureBefore = site.item->GetEnclosure();
    EXPECT_EQ(site.channel->GetSiteLink()->GetLinkPageId(), 0);
    EXPECT_EQ(site.item->GetItemLink()->GetLinkPageId(), 0);

    for (int round = 0; round < 2; ++round) {
        update.Revert();
        EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 1);
        EXPECT_EQ(site.home->GetWebPageProperties().GetRedirectLink()->GetLinkPageId(), 1);
        EXPECT_EQ(site.MenuChildPage(), 1);
        EXPECT_EQ(site.channel->GetSiteLink()->GetLinkPageId(), 1);
        EXPECT_EQ(site.item->GetItemLink()->GetLinkPageId(), 1);
        update.Apply();
        EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 0);
        EXPECT_EQ(site.MenuChildPage(), 0);
        EXPECT_EQ(site.item->GetItemLink()->GetLinkPageId(), 0);
    }
    EXPECT_EQ(site.item->GetEnclosure(), enclosureBefore);
}

TEST(HyperlinkUpdateVisitor, DeletingAPageWithoutARedirectEmptiesItsLinksAndUndoRestoresThem)
{
    LinkedSite site;
    HyperlinkUpdateVisitor update(&site.doc);
    update.SetPageCount(2);
    // The home page (0) goes with nowhere named: the about page takes its
    // number, and must not take its links.
    update.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 0, 1, 0, -1);
    update.Prepare();
    auto isEmpty = [](const Hyperlink* link) { return !link || link->GetType() == Hyperlink::kNone; };
    EXPECT_TRUE(isEmpty(site.anchorLink->GetHyperlink()));
    ASSERT_FALSE(isEmpty(site.toAbout->GetHyperlink()));
    EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 0); // about is page 0 now
    update.Revert();
    ASSERT_FALSE(isEmpty(site.anchorLink->GetHyperlink()));
    EXPECT_EQ(site.anchorLink->GetHyperlink()->GetType(), Hyperlink::kAnchor);
    EXPECT_EQ(site.toAbout->GetHyperlink()->GetLinkPageId(), 1);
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

using Story::CHyperLinkAtt;

// A story in the document's text with one linked stretch per given link,
// each over one word of "aa bb cc dd ".
struct LinkedText {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
    KendrelDoc& doc;
    Kernel::CPtr<Story::CStory> story{new Story::CStory};
    LinkedText(KendrelDoc& document, std::initializer_list<CHyperLinkAtt> links) : doc(document)
    {
        doc.SetStoryRoot(&root);
        std::wstring text;
        for (size_t i = 0; i < links.size(); ++i)
            text += std::wstring(2, wchar_t(L'a' + i)) + L" ";
        story->SetText(text);
        size_t at = 0;
        for (const CHyperLinkAtt& link : links) {
            Story::CGlyphAttsDelta delta;
            Kernel::CPtr<CHyperLinkAtt> att(new CHyperLinkAtt(link));
            delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
            story->ApplyDelta(at, at + 2, delta);
            at += 3;
        }
        root.Append(story.get());
    }
    ~LinkedText() { doc.SetStoryRoot(nullptr); }
    // "type:address>target" of the link on word i.
    std::wstring At(size_t word) const
    {
        Kernel::CPtr<const Story::CGlyphAttsDelta> atts = story->GetGlyphAtts(word * 3);
        const auto* att = dynamic_cast<const CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink));
        if (!att)
            return L"-";
        return std::to_wstring(att->GetType()) + L":" + att->GetAddress() + L">" + att->GetTarget();
    }
};

} // namespace

// Links in text and in the site tree follow the same changes as the
// objects' links, and go back on undo.
TEST(HyperlinkUpdateVisitor, TextAndSiteTreeLinksAreReaimedToo)
{
    LinkedSite site;
    RegisterSiteTreeClasses();
    LinkedText text(site.doc, {CHyperLinkAtt(CHyperLinkAtt::kPage, L"1"), CHyperLinkAtt(CHyperLinkAtt::kAnchor, L"0#Top", L"viewer"),
                               CHyperLinkAtt(CHyperLinkAtt::kURL, L"https://example.org/", L"viewer"),
                               CHyperLinkAtt(CHyperLinkAtt::kPage, L"not a page")});
    WebSiteProperties* tree = WebSiteProperties::Ensure(site.doc);
    ASSERT_NE(tree, nullptr);
    auto* external = new WebTreeExternalLink(&site.doc);
    auto toAbout = std::make_unique<Hyperlink>();
    toAbout->SetPage(1);
    external->SetHyperlink(std::move(toAbout));
    tree->GetRoot().AppendChild(external);
    auto* html = new WebTreeHtmlPage(nullptr, 1);
    html->GetTarget() = HyperlinkTarget(HyperlinkTarget::kIFrame, L"viewer");
    tree->GetRoot().AppendChild(html);

    const std::wstring before[] = {L"2:1>", L"5:0#Top>viewer", L"1:https://example.org/>viewer", L"2:not a page>"};
    auto expectText = [&](std::initializer_list<const wchar_t*> expected, const char* when) {
        size_t i = 0;
        for (const wchar_t* e : expected)
            EXPECT_EQ(text.At(i++), e) << when << ", word " << i - 1;
    };

    HyperlinkUpdateVisitor remove(&site.doc);
    remove.SetPageCount(2);
    remove.RecordDeletePages(HyperlinkUpdateVisitor::SCOPE_PAGES, 1, 1, HyperlinkUpdateVisitor::SCOPE_PAGES, 0);
    remove.Prepare();
    expectText({L"2:0>", before[1].c_str(), before[2].c_str(), before[3].c_str()}, "page deleted");
    EXPECT_EQ(external->GetHyperlink()->GetLinkPageId(), 0);
    remove.Revert();
    expectText({before[0].c_str(), before[1].c_str(), before[2].c_str(), before[3].c_str()}, "undone");
    EXPECT_EQ(external->GetHyperlink()->GetLinkPageId(), 1);
    remove.Apply();
    EXPECT_EQ(text.At(0), L"2:0>");
    remove.Revert();

    HyperlinkUpdateVisitor anchor(&site.doc);
    anchor.RecordAnchorRename(site.home, L"TOP", L"Start");
    anchor.Prepare();
    expectText({before[0].c_str(), L"5:0#Start>viewer"}, "anchor renamed");
    anchor.Revert();
    EXPECT_EQ(text.At(1), before[1]);

    HyperlinkUpdateVisitor frame(&site.doc);
    frame.RecordFrameRename(site.about, L"viewer", L"player");
    frame.Prepare();
    expectText({before[0].c_str(), L"5:0#Top>player", L"1:https://example.org/>player"}, "frame renamed");
    EXPECT_EQ(html->GetTarget().GetFrameName(), L"player");
    frame.Revert();
    expectText({before[0].c_str(), before[1].c_str(), before[2].c_str(), before[3].c_str()}, "rename undone");
    EXPECT_EQ(html->GetTarget().GetFrameName(), L"viewer");

    // Moving a page takes the text's page and anchor links along.
    HyperlinkUpdateVisitor drop(&site.doc);
    drop.SetPageCount(2);
    drop.RecordMovePage(1, 0);
    drop.Prepare();
    EXPECT_EQ(text.At(0), L"2:0>");
    EXPECT_EQ(text.At(1), L"5:1#Top>viewer");
    drop.Revert();
    EXPECT_EQ(text.At(1), before[1]);
}

namespace {

// Writes down every link it is shown: "text:<address>", "link:<page or url>".
class LinkLister : public CompleteHyperlinkVisitor {
public:
    using CompleteHyperlinkVisitor::CompleteHyperlinkVisitor;
    int OnHyperlink(const Hyperlink* link) override
    {
        seen.push_back(L"link:" + (link->GetType() == Hyperlink::kPage ? std::to_wstring(link->GetLinkPageId())
                                                                        : link->GetURL()));
        return stopAt == seen.size() ? WALK_STOP : WALK_CONTINUE;
    }
    int OnTextHyperlink(const Story::CHyperLinkAtt& link) override
    {
        seen.push_back(L"text:" + link.GetAddress());
        return stopAt == seen.size() ? WALK_STOP : WALK_CONTINUE;
    }
    std::vector<std::wstring> seen;
    size_t stopAt = 0;
};

// Two frames sharing one story with a link, and an off-site link in the
// site tree, beside the object links of the linked site.
struct TextSite : LinkedSite {
    Story::CRoot root{GetTextStoryFactory(), 72000};
    StoryRootScope scope{&root};
    Frame* first = new Frame;
    Frame* second = new Frame;
    TextSite()
    {
        static const bool registered = [] {
            RegisterTextClasses();
            RegisterTextObjectClasses();
            RegisterSiteTreeClasses();
            return true;
        }();
        (void)registered;
        doc.SetStoryRoot(&root);
        first->InitialiseInRect(CRect(0, 0, 100000, 50000));
        FrameLayout* layout = first->GetOrCreateLayout(nullptr);
        second->InitialiseInRect(CRect(0, 60000, 100000, 110000));
        second->GetOrCreateLayout(layout);
        home->GetTopLayer()->AppendChild(first);
        about->GetTopLayer()->AppendChild(second);
        Story::CStory* story = first->GetStory(0);
        story->SetText(L"see the news\r");
        Story::CGlyphAttsDelta delta;
        Kernel::CPtr<Story::CHyperLinkAtt> att(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://news/"));
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        story->ApplyDelta(8, 12, delta);
        auto* external = new WebTreeExternalLink(&doc);
        auto link = std::make_unique<Hyperlink>();
        link->SetURL(L"https://away/");
        external->SetHyperlink(std::move(link));
        WebSiteProperties::Ensure(doc)->GetRoot().AppendChild(external);
    }
    ~TextSite() { doc.SetStoryRoot(nullptr); }
};

} // namespace

TEST(CompleteHyperlinkVisitor, TextLinksOnceEitherAfterTheObjectsOrWithTheirFrame)
{
    TextSite site;
    ASSERT_EQ(site.first->GetStory(0), site.second->GetStory(0)) << "one story through both frames";

    // The feed's channel and item link to a page, its enclosure is a mail link.
    const std::vector<std::wstring> feeds = {L"link:1", L"link:1", L"link:feed@example.org"};
    LinkLister after(&site.doc, 0);
    EXPECT_EQ(after.Run(), 0);
    ASSERT_GE(after.seen.size(), 5u);
    std::vector<std::wstring> tail = {L"text:https://news/", L"link:https://away/"};
    tail.insert(tail.end(), feeds.begin(), feeds.end());
    EXPECT_EQ(std::vector<std::wstring>(after.seen.end() - 5, after.seen.end()), tail)
        << "the text after the objects, then the site tree, the feeds last";
    EXPECT_EQ(std::count(after.seen.begin(), after.seen.end(), L"text:https://news/"), 1);

    LinkLister perObject(&site.doc, 0x1);
    EXPECT_EQ(perObject.Run(), 0);
    EXPECT_EQ(std::count(perObject.seen.begin(), perObject.seen.end(), L"text:https://news/"), 1)
        << "a story through two frames is reported once";
    EXPECT_EQ(perObject.seen.size(), after.seen.size());
    EXPECT_EQ(std::vector<std::wstring>(perObject.seen.end() - 3, perObject.seen.end()), feeds);
    EXPECT_EQ(perObject.seen[perObject.seen.size() - 4], L"link:https://away/");
    EXPECT_NE(perObject.seen[perObject.seen.size() - 5], L"text:https://news/") << "reported with its frame";

    // The first non-zero answer ends the whole enumeration.
    LinkLister stop(&site.doc, 0);
    stop.stopAt = after.seen.size() - 4;
    EXPECT_EQ(stop.Run(), WALK_STOP);
    EXPECT_EQ(stop.seen.back(), L"text:https://news/");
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
        {"a feed item's link forcing absolute",
         [](LinkedSite& s) {
             auto link = std::make_unique<Hyperlink>(*s.item->GetItemLink());
             link->SetForceAbsolute(true);
             s.item->ExchangeItemLink(std::move(link));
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

// Whether a site needs the lightbox's pictures: any link that opens in a
// lightbox, an object's, a menu entry's or one in text; each save tells its
// session.
TEST(LightBoxLinkFinder, FindsALightBoxLinkWhereverItIs)
{
    struct Case {
        const char* what;
        std::function<void(LinkedSite&)> setUp;
        bool found;
    };
    const Case cases[] = {
        {"links that open in place", [](LinkedSite&) {}, false},
        {"an object's link", [](LinkedSite& s) { s.mail->GetHyperlink()->GetTarget().SetKind(HyperlinkTarget::kLightBox); },
         true},
        {"a menu entry", [](LinkedSite& s) {
             s.menuOwner->GetNavTreeOptions(false)->GetCustomTree()->GetFirstChild()->GetTarget().SetKind(
                 HyperlinkTarget::kLightBox);
         }, true},
    };
    for (const Case& c : cases) {
        LinkedSite site;
        c.setUp(site);
        EXPECT_EQ(LightBoxLinkFinder::DocumentUsesLightBox(site.doc), c.found) << c.what;
    }

    // A link in text names its target by text.
    LinkedSite site;
    {
        LinkedText text(site.doc, {CHyperLinkAtt(CHyperLinkAtt::kURL, L"https://example.org/a.jpg", L"_self")});
        EXPECT_FALSE(LightBoxLinkFinder::DocumentUsesLightBox(site.doc));
    }
    LinkedText text(site.doc, {CHyperLinkAtt(CHyperLinkAtt::kURL, L"https://example.org/a.jpg", L"_lightbox")});
    EXPECT_TRUE(LightBoxLinkFinder::DocumentUsesLightBox(site.doc));

    KendrelDoc::SetLightBoxUseTest(&LightBoxLinkFinder::DocumentUsesLightBox);
    LinkedSite plain;
    for (KendrelDoc* doc : {&site.doc, &plain.doc}) {
        auto session = OCClassPropertySession::Create();
        ASSERT_TRUE(doc->SavePropertyBag(session->GetFork(L"document", true), 0));
        long found = -1;
        ASSERT_TRUE(session->GetEnum(L"FoundLBox", found));
        EXPECT_EQ(found, doc == &site.doc ? 1 : 0);
    }
    KendrelDoc::SetLightBoxUseTest(nullptr);
}

// The page texts the site search and page lists use: each story on a page
// once, pages the search engines skip left out unless all are asked for.
TEST(PageTextVisitor, SearchWordsAndExcerptsPerPage)
{
    TextSite site;
    Frame* own = new Frame;
    own->InitialiseInRect(CRect(0, 120000, 100000, 170000));
    own->GetOrCreateLayout(nullptr);
    site.about->GetTopLayer()->AppendChild(own);
    own->GetStory(0)->SetText(L"The Harbour's  news\tand\rTHE boats\r");

    EXPECT_EQ(PageTextVisitor::CollectPageTexts(site.doc, true),
              (std::vector<std::wstring>{L"see the news\n ", L"see the news\n The Harbour's  news\tand\nTHE boats\n "}));
    EXPECT_EQ(PageTextVisitor::GetPageSearchWords(site.doc, true),
              (std::vector<std::wstring>{L" see the news ", L" see the news harbours and boats "}));
    EXPECT_EQ(PageTextVisitor::GetPageExcerpts(site.doc, true),
              (std::vector<std::wstring>{L"see the news", L"see the news The Harbour's news and THE boats"}));

    // A long text is cut to 200 characters before it is normalised.
    own->GetStory(0)->SetText(std::wstring(150, L'a') + L"   " + std::wstring(150, L'b'));
    const std::vector<std::wstring> excerpts = PageTextVisitor::GetPageExcerpts(site.doc, true);
    ASSERT_EQ(excerpts.size(), 2u);
    EXPECT_EQ(excerpts[1], L"see the news " + std::wstring(150, L'a') + L" " + std::wstring(33, L'b'));

    // The about page tells the search engines not to index it.
    site.about->GetWebPageProperties().SetSearchEngineFlags(0x001 | 0x020);
    EXPECT_EQ(PageTextVisitor::GetPageSearchWords(site.doc, false), (std::vector<std::wstring>{L" see the news "}));
    EXPECT_EQ(PageTextVisitor::GetPageSearchWords(site.doc, true).size(), 2u);
    // Taking the site's flags again, it is searched.
    site.about->GetWebPageProperties().SetSearchEngineFlags(0x1F0);
    EXPECT_EQ(PageTextVisitor::GetPageSearchWords(site.doc, false).size(), 2u);
    site.doc.GetSiteSettings().searchEngineFlags = 0x1E0;
    EXPECT_TRUE(PageTextVisitor::GetPageSearchWords(site.doc, false).empty());
    EXPECT_EQ(PageTextVisitor::NormaliseText(L"  \r a \u2029\u00a0b\t"), L"a b");
}

// A layer's link areas for output: its objects' links with their bounds,
// then its linked text, each piece of outline in spread coordinates.
TEST(LinkAreaCollector, ReportsObjectLinksThenTextLinksOfOneLayer)
{
    struct Sink : ILinkAreaSink {
        void OnObjectLink(const CObject& hyperlink, const CRect& bounds) override
        {
            objects.emplace_back(dynamic_cast<const Hyperlink*>(&hyperlink), bounds);
            order += L'o';
        }
        void OnTextLink(const Story::CHyperLinkAtt& link, const O2DDblRect& area) override
        {
            texts.emplace_back(link.GetAddress(), area);
            order += L't';
        }
        std::vector<std::pair<const Hyperlink*, CRect>> objects;
        std::vector<std::pair<std::wstring, O2DDblRect>> texts;
        std::wstring order;
    };
    TextSite site;
    site.first->SetTransform(O2DLtTranslate(5000.0, 7000.0));
    Sink none;
    site.doc.CollectLinkAreas(none, site.home->GetTopLayer());
    EXPECT_TRUE(none.order.empty()) << "nothing is reported until the walks are installed";

    LinkAreaCollector::Install();
    Sink home;
    site.doc.CollectLinkAreas(home, site.home->GetTopLayer());
    ASSERT_EQ(home.objects.size(), 2u);
    EXPECT_EQ(home.objects[0].first, site.toAbout->GetHyperlink());
    EXPECT_EQ(home.objects[0].second, site.toAbout->GetBBox(true));
    EXPECT_EQ(home.objects[1].first, site.anchorLink->GetHyperlink());
    ASSERT_FALSE(home.texts.empty());
    EXPECT_EQ(home.order.substr(0, 3), L"oot");
    const CRect frame = site.first->GetBBox(true);
    for (const auto& [address, area] : home.texts) {
        EXPECT_EQ(address, L"https://news/");
        EXPECT_GT(area.Width(), 0);
        EXPECT_GE(area.left, frame.left - 1);
        EXPECT_LE(area.right, frame.right + 1);
        EXPECT_GE(area.top, frame.top - 1);
        EXPECT_LE(area.bottom, frame.bottom + 1);
    }
    // The about page's frame shows the linked words' story too, but they lie
    // in the first frame: that layer reports the mail object only.
    Sink about;
    site.doc.CollectLinkAreas(about, site.about->GetTopLayer());
    ASSERT_EQ(about.objects.size(), 1u);
    EXPECT_EQ(about.objects[0].first, site.mail->GetHyperlink());
    EXPECT_TRUE(about.texts.empty());
    KendrelDoc::SetLinkAreaCollector(nullptr);
}
