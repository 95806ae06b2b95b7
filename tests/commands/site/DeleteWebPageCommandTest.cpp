// Deleting a node of the site's tree: children in its place, the home page
// passed on and given back, a page's spread and the links to it, and a
// document never left without a page.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CStory.h"
#include "support/SiteOutline.h"
#include "web/visitors/SiteLinkUpdates.h"

#include <gtest/gtest.h>

namespace {

struct PagesSite {
    explicit PagesSite(int pages)
        : d(pages)
    {
        RegisterSiteTreeClasses();
        for (int i = 0; i < pages; ++i)
            d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        site = WebSiteProperties::Ensure(d.doc);
        site->SetHomePage(Node(0));
    }
    WebTree* Node(int page) { return site->FindPage(&d.PageSpread(page)->GetWebPageProperties()); }
    std::wstring Outline() const { return vt::test::SiteOutline(site->GetRoot().GetFirstChildNode()); }
    void Delete(WebTree* node, WebTree* redirect = nullptr, bool anchors = false)
    {
        d.Run(Kernel::CPtr<DocumentCmd>(new DeleteWebPageCmd(&d.doc, node, redirect, anchors)));
    }

    vt::test::CmdDoc d;
    WebSiteProperties* site = nullptr;
};

} // namespace

TEST(DeleteWebPageCommand, ThePagesChildrenTakeItsPlaceInOrder)
{
    // P1 holds P2, P3, P4, with and without a sibling before it.
    for (bool first : {false, true}) {
        PagesSite s(6);
        for (int child : {2, 3, 4})
            s.site->InsertNode(s.Node(child), s.Node(1), true, true, false);
        if (first)
            s.site->InsertNode(s.Node(0), s.Node(5), false, false, true);
        const std::wstring start = s.Outline();
        ASSERT_EQ(start, first ? L"P1(P2 P3 P4) P5 P0" : L"P0 P1(P2 P3 P4) P5");
        const std::string before = s.d.Saved();
        s.Delete(s.Node(1));
        const std::wstring done = first ? L"P2 P3 P4 P5 P0" : L"P0 P2 P3 P4 P5";
        EXPECT_EQ(s.Outline(), done);
        EXPECT_EQ(s.d.doc.GetSpreadCount(), 5);
        const std::string after = s.d.Saved();
        vt::test::UndoRedoTwice(
            s.d, before, after, [&] { EXPECT_EQ(s.Outline(), done); },
            [&] {
                EXPECT_EQ(s.Outline(), start);
                EXPECT_EQ(s.d.doc.GetSpreadCount(), 6);
            });
    }
}

TEST(DeleteWebPageCommand, TheHomePagePassesOverOffsiteLinksAndComesBackOnUndo)
{
    PagesSite s(3);
    auto* link = new WebTreeExternalLink(&s.d.doc);
    link->SetTitle(L"Out");
    s.site->InsertNode(link, s.Node(0), true, false, false);
    WebTree* home = s.Node(0);
    WebTree* next = s.Node(1);
    ASSERT_EQ(s.Outline(), L"P0(Out) P1 P2");
    s.Delete(home);
    EXPECT_EQ(s.Outline(), L"Out P1 P2");
    EXPECT_EQ(s.site->GetHomePage(), next) << "the next page, not the off-site link";
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.Outline(), L"P0(Out) P1 P2");
    EXPECT_EQ(s.site->GetHomePage(), home) << "the deleted home page is the home page again";
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.site->GetHomePage(), next);
}

TEST(DeleteWebPageCommand, TheOnlyPageLeavesANewOneInItsPlace)
{
    PagesSite s(1);
    Spread* old = s.d.doc.GetSpread(0);
    const std::string before = s.d.Saved();
    s.Delete(s.Node(0));
    ASSERT_EQ(s.d.doc.GetSpreadCount(), 1);
    Spread* fresh = s.d.doc.GetSpread(0);
    EXPECT_NE(fresh, old);
    WebTree* freshNode = s.site->FindPage(&fresh->GetWebPageProperties());
    ASSERT_NE(freshNode, nullptr);
    EXPECT_EQ(s.site->GetRoot().GetFirstChildNode(), freshNode);
    EXPECT_EQ(s.site->GetHomePage(), freshNode);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.d.doc.GetSpreadCount(), 1);
    EXPECT_EQ(s.d.doc.GetSpread(0), old);
    EXPECT_EQ(s.Outline(), L"P0");
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.d.doc.GetSpread(0), fresh);
    EXPECT_EQ(s.site->GetHomePage(), freshNode);
}

// What a link to the deleted page becomes without a redirect is the
// rewriter's own rule; here the redirect and the renumbering.
TEST(DeleteWebPageCommand, LinksToThePageAreRedirectedAndLaterPagesRenumbered)
{
    DeleteWebPageCmd::SetPageLinkUpdateMaker(&MakePageLinkUpdate); // as start-up does
    for (bool redirect : {false, true}) {
        SCOPED_TRACE(redirect ? "redirected" : "no redirect");
        PagesSite s(4);
        QuickShape* toDeleted = s.d.AddShape(0, CRect(0, 0, 1000, 1000));
        QuickShape* toLater = s.d.AddShape(0, CRect(2000, 0, 3000, 1000));
        Hyperlink link;
        link.SetPage(2);
        toDeleted->SetHyperlink(&link);
        link.SetPage(3);
        toLater->SetHyperlink(&link);
        auto pageOf = [](QuickShape* o) {
            const Hyperlink* l = o->GetHyperlink();
            return l && l->GetType() == Hyperlink::kPage ? l->GetLinkPageId() : -1;
        };
        s.Delete(s.Node(2), redirect ? s.Node(0) : nullptr);
        if (redirect) {
            EXPECT_EQ(pageOf(toDeleted), 0);
        }
        EXPECT_EQ(pageOf(toLater), 2) << "the page after the deleted one moved up";
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(pageOf(toDeleted), 2);
        EXPECT_EQ(pageOf(toLater), 3);
        ASSERT_TRUE(s.d.Stack().Redo());
        if (redirect) {
            EXPECT_EQ(pageOf(toDeleted), 0);
        }
        EXPECT_EQ(pageOf(toLater), 2);
    }
    DeleteWebPageCmd::SetPageLinkUpdateMaker({});
}

TEST(DeleteWebPageCommand, LinksToTheAnchorsOfThePageGoWhenAsked)
{
    PagesSite s(3);
    QuickShape* anchored = s.d.AddShape(1, CRect(0, 0, 1000, 1000));
    anchored->SetAnchorName(L"top");
    QuickShape* linking = s.d.AddShape(0, CRect(0, 0, 1000, 1000));
    Hyperlink link;
    link.SetAnchorOnPage(1, L"top");
    linking->SetHyperlink(&link);
    // And an anchor placed in the text of a frame on that page.
    Frame* frame = s.d.AddFrame(1, CRect(0, 0, 100000, 50000), L"story");
    ASSERT_TRUE(frame->GetStory(0)->InsertPlaceHolder(2, new Story::CGlyphAnchor(L"middle")));
    QuickShape* toText = s.d.AddShape(2, CRect(0, 0, 1000, 1000));
    Hyperlink textLink;
    textLink.SetAnchorOnPage(1, L"middle");
    toText->SetHyperlink(&textLink);

    s.Delete(s.Node(1), nullptr, true);
    EXPECT_EQ(linking->GetHyperlink(), nullptr);
    EXPECT_EQ(toText->GetHyperlink(), nullptr);
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_NE(linking->GetHyperlink(), nullptr);
    EXPECT_EQ(linking->GetHyperlink()->GetAnchorText(), L"1#top");
    ASSERT_NE(toText->GetHyperlink(), nullptr);
    EXPECT_EQ(toText->GetHyperlink()->GetAnchorText(), L"1#middle");
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(toText->GetHyperlink(), nullptr);
}
