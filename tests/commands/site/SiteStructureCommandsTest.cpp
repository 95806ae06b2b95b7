// The site's tree of pages changed through its commands: nodes moved one
// at a time and several together, pages and off-site links added, each
// undone and redone.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/AddWebPageCmd.h"
#include "commands/site/MoveMultiWebPageCmd.h"
#include "commands/site/MoveWebPageCmd.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "objects/Link.h"
#include "objects/Port.h"
#include "support/SiteOutline.h"
#include "web/visitors/SelectionVisitors.h"

#include <gtest/gtest.h>

namespace {

// Pages P0..P4 at the top of the site.
struct TreeSite {
    TreeSite()
    {
        RegisterSiteTreeClasses();
        for (int i = 0; i < 5; ++i)
            d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        site = WebSiteProperties::Ensure(d.doc);
    }
    WebTree* Node(int page) { return site->FindPage(&d.PageSpread(page)->GetWebPageProperties()); }
    std::wstring Outline() const { return vt::test::SiteOutline(site->GetRoot().GetFirstChildNode()); }
    void Run(DocumentCmd* command) { d.Run(Kernel::CPtr<DocumentCmd>(command)); }

    vt::test::CmdDoc d{5};
    WebSiteProperties* site = nullptr;
};

} // namespace

TEST(SiteStructureCommands, SeveralNodesMovedTogetherAndBack)
{
    // P1, P2, P3 moved to the target P4 in the given way.
    const struct {
        bool asChild, last, after;
        const wchar_t* outline;
    } rows[] = {
        {true, true, false, L"P0 P4(P1 P2 P3)"},
        {false, false, true, L"P0 P4 P3 P2 P1"},
        {false, false, false, L"P0 P1 P2 P3 P4"},
        {true, false, false, L"P0 P4(P3 P2 P1)"},
    };
    for (const auto& row : rows) {
        TreeSite s;
        // P3 starts below P2, so the undo must find its old parent again.
        s.site->InsertNode(s.Node(3), s.Node(2), true, true, false);
        ASSERT_EQ(s.Outline(), L"P0 P1 P2(P3) P4");
        auto* move = new MoveMultiWebPageCmd(&s.d.doc, {s.Node(1), s.Node(2), s.Node(3)}, s.Node(4), row.asChild,
                                             row.last, row.after);
        s.Run(move);
        EXPECT_EQ(s.Outline(), row.outline);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(s.d.Stack().Undo());
            EXPECT_EQ(s.Outline(), L"P0 P1 P2(P3) P4");
            ASSERT_TRUE(s.d.Stack().Redo());
            EXPECT_EQ(s.Outline(), row.outline);
        }
    }
}

TEST(SiteStructureCommands, OneNodeMovedAndANodeNeverIntoItsOwnBranch)
{
    TreeSite s;
    s.site->InsertNode(s.Node(2), s.Node(1), true, true, false);
    s.d.log.Take();
    s.Run(new MoveWebPageCmd(&s.d.doc, s.Node(1), s.Node(4), false, false, true));
    EXPECT_EQ(s.Outline(), L"P0 P3 P4 P1(P2)");
    EXPECT_EQ(s.d.log.Count(WebPageCmd::kHomePageChanged), 1);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.Outline(), L"P0 P1(P2) P3 P4");
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.Outline(), L"P0 P3 P4 P1(P2)");

    // Into its own child: refused, the tree stays whole.
    s.Run(new MoveWebPageCmd(&s.d.doc, s.Node(1), s.Node(2), true, true, false));
    EXPECT_EQ(s.Outline(), L"P0 P3 P4 P1(P2)");
    s.Run(new MoveMultiWebPageCmd(&s.d.doc, {s.Node(1), s.Node(3)}, s.Node(2), true, true, false));
    EXPECT_EQ(s.Outline(), L"P0 P4 P1(P2(P3))") << "only the node that does not hold the target moves";
}

TEST(SiteStructureCommands, ANewPageGoesWhereAskedAndLeavesWithItsPageOnUndo)
{
    TreeSite s;
    WebTree* parent = s.Node(2);
    parent->SetExpandedInSiteView(false);
    // No home page named yet: whatever names one while the page is in, undo
    // must give the unnamed form back.
    ASSERT_EQ(s.site->GetHomePageUid(), 0u);
    const std::string before = s.d.Saved();
    auto* add = new AddWebPageCmd(&s.d.doc, s.d.doc.GetMasterSpread(0), nullptr, parent, true, -1, true, false);
    s.Run(add);
    ASSERT_NE(add->GetNewSpread(), nullptr);
    add->GetNewSpread()->GetWebPageProperties().SetPageName(L"New");
    EXPECT_EQ(add->GetDescription(0), L"Add Web Page");
    auto done = [&] {
        EXPECT_EQ(s.d.doc.GetSpreadCount(), 6);
        EXPECT_EQ(s.Outline(), L"P0 P1 P2(New) P3 P4");
        EXPECT_TRUE(parent->IsExpandedInSiteView());
    };
    done();
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(s.d, before, after, done, [&] {
        EXPECT_EQ(s.d.doc.GetSpreadCount(), 5);
        EXPECT_EQ(s.Outline(), L"P0 P1 P2 P3 P4");
    });
}

TEST(SiteStructureCommands, ANewFirstPageOfASiteWithoutAHomePageIsHomeOnlyWhileItIsIn)
{
    TreeSite s;
    ASSERT_EQ(s.site->GetHomePageUid(), 0u);
    const std::string before = s.d.Saved();
    auto* add = new AddWebPageCmd(&s.d.doc, s.d.doc.GetMasterSpread(0), nullptr, nullptr, false, -1, false, false);
    s.Run(add);
    ASSERT_NE(add->GetNode(), nullptr);
    ASSERT_EQ(s.site->GetRoot().GetFirstChildNode(), add->GetNode());
    // The views ask for the home page: the new first page becomes it.
    ASSERT_EQ(s.site->GetHomePage(), add->GetNode());
    const uint64_t home = add->GetNode()->GetUid();
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(
        s.d, before, after, [&] { EXPECT_EQ(s.site->GetHomePageUid(), home); },
        [&] {
            EXPECT_EQ(s.site->GetHomePageUid(), 0u) << "the site had no home page named";
            EXPECT_EQ(s.site->GetHomePage(), s.Node(0));
            // Asking names P0 here; the next redo and undo must not keep it.
        });
}

TEST(SiteStructureCommands, ANewPageCopiedFromAMasterTakesItsObjectsAndGuides)
{
    TreeSite s;
    Spread* master = s.d.doc.GetMasterSpread(0);
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(1000, 1000, 9000, 5000));
    master->GetPrimaryLayer()->AppendChild(shape);
    master->GetPrimaryLayer()->AddGuide(true, 12000);
    auto* add = new AddWebPageCmd(&s.d.doc, master, nullptr, nullptr, false, s.d.doc.GetSpreadCount(), false, false);
    s.Run(add);
    Spread* page = add->GetNewSpread();
    ASSERT_NE(page, nullptr);
    int copies = 0;
    for (Layer* l = page->GetFirstLayer(); l; l = page->GetNextLayer(l))
        for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
            if (auto* q = dynamic_cast<QuickShape*>(t)) {
                ++copies;
                EXPECT_NE(q, shape);
                EXPECT_EQ(q->GetSpreadBounds(), shape->GetSpreadBounds());
            }
    EXPECT_EQ(copies, 1);
    int index = -1;
    EXPECT_TRUE(page->GetPrimaryLayer()->FindGuide(true, 12000, index));
    EXPECT_EQ(s.site->GetRoot().GetFirstChildNode(), s.site->FindPage(&page->GetWebPageProperties()))
        << "no target: first under the site root";
}

TEST(SiteStructureCommands, APageCopiedThroughTheCloneVisitorsKeepsTheLinksBetweenItsCopies)
{
    // Each object's own copy starts unlinked; the selection's clone visitors,
    // installed as start-up does, join the copies of linked objects.
    for (const bool visitors : {false, true}) {
        TreeSite s;
        Layer* layer = s.d.PageSpread(1)->GetPrimaryLayer();
        auto* from = new QuickShape();
        from->InitialiseInRect(CRect(0, 0, 1000, 1000));
        auto* to = new QuickShape();
        to->InitialiseInRect(CRect(5000, 0, 6000, 1000));
        layer->AppendChild(from);
        layer->AppendChild(to);
        from->AddUserPort(std::make_unique<Port>(from, CPoint(1000, 500)));
        to->AddUserPort(std::make_unique<Port>(to, CPoint(5000, 500)));
        from->AddLink(std::make_unique<Link>(from, 0, to, 0, CPoint(1000, 500)));
        to->AddLink(std::make_unique<Link>(to, 0, from, 0, CPoint(5000, 500)));
        if (visitors)
            SelectionVisitors::Install();
        auto* add = new AddWebPageCmd(&s.d.doc, nullptr, nullptr, nullptr, false, 1, true, false);
        s.Run(add);
        Selection::SetVisitors(nullptr);
        ASSERT_NE(add->GetNewSpread(), nullptr);
        std::vector<DrawObject*> copies;
        for (Tree* t = add->GetNewSpread()->GetPrimaryLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            copies.push_back(DrawObject::AsDrawObject(t));
        ASSERT_EQ(copies.size(), 2u) << visitors;
        EXPECT_EQ(copies[0]->GetSpreadBounds(), from->GetSpreadBounds());
        EXPECT_EQ(copies[1]->GetSpreadBounds(), to->GetSpreadBounds());
        if (!visitors) {
            EXPECT_EQ(copies[0]->GetLinkCount(), 0);
            continue;
        }
        ASSERT_EQ(copies[0]->GetLinkCount(), 1);
        EXPECT_EQ(copies[0]->GetLink(0)->GetToObject(), copies[1]) << "never a link back to the source page";
        ASSERT_EQ(copies[1]->GetLinkCount(), 1);
        EXPECT_EQ(copies[1]->GetLink(0)->GetToObject(), copies[0]);
        ASSERT_TRUE(s.d.Stack().Undo());
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(copies[0]->GetLink(0)->GetToObject(), copies[1]);
    }
}

TEST(SiteStructureCommands, AnOffsiteLinkAddedAfterAPageAndTakenBack)
{
    TreeSite s;
    auto* link = new WebTreeExternalLink(&s.d.doc);
    link->SetTitle(L"Elsewhere");
    auto* add = new AddWebPageCmd(&s.d.doc, nullptr, link, s.Node(1), false, -1, false, false);
    EXPECT_EQ(add->GetDescription(0), L"Add Offsite Link");
    s.Run(add);
    EXPECT_EQ(s.Outline(), L"P0 P1 Elsewhere P2 P3 P4");
    EXPECT_EQ(s.d.doc.GetSpreadCount(), 5);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.Outline(), L"P0 P1 P2 P3 P4");
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.Outline(), L"P0 P1 Elsewhere P2 P3 P4");
    }
    // Undone when the stack lets it go: the command deletes the link.
    ASSERT_TRUE(s.d.Stack().Undo());
    s.d.Stack().Clear();
}
