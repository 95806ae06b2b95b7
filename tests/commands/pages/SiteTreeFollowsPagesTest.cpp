// The site's page tree following the page commands, their undo and redo,
// and a save and reopen of the document.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "support/SiteOutline.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

Kernel::CPtr<DocumentCmd> MakeCmd(DocumentCmd* command)
{
    return Kernel::CPtr<DocumentCmd>(command);
}

std::wstring Outline(const KendrelDoc& doc)
{
    WebSiteProperties* site = WebSiteProperties::Of(doc);
    return site ? vt::test::SiteOutline(site->GetRoot().GetFirstChildNode()) : L"<none>";
}

// Every page spread has exactly one node in the tree.
void ExpectEveryPageListed(KendrelDoc& doc)
{
    WebSiteProperties* site = WebSiteProperties::Of(doc);
    ASSERT_NE(site, nullptr);
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        EXPECT_NE(site->FindPage(&doc.GetSpread(i)->GetWebPageProperties()), nullptr) << "spread " << i;
}

struct PagedSite {
    PagedSite()
    {
        RegisterSiteTreeClasses();
        for (int i = 0; i < 3; ++i)
            d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        site = WebSiteProperties::Ensure(d.doc);
        // P2 below P1.
        site->InsertNode(Node(2), Node(1), true, true, false);
    }
    WebTree* Node(int page) { return site->FindPage(&d.PageSpread(page)->GetWebPageProperties()); }

    vt::test::CmdDoc d{3};
    WebSiteProperties* site = nullptr;
};

TEST(SiteTreeFollowsPages, InsertDeleteAndMoveThroughTheCommandsAndTheirUndo)
{
    PagedSite s;
    KendrelDoc& doc = s.d.doc;
    ASSERT_EQ(Outline(doc), L"P0 P1(P2)");
    WebTree* home = s.site->GetHomePage();
    ASSERT_EQ(home, s.Node(0));
    const uint64_t p1Uid = s.Node(1)->GetUid();

    s.d.Run(MakeCmd(new InsertPageCmd(&doc, doc.GetMasterSpread(0), 1, 1)));
    s.d.PageSpread(1)->GetWebPageProperties().SetPageName(L"N");
    EXPECT_EQ(Outline(doc), L"P0 N P1(P2)");

    // Deleting P1 leaves its child page in the tree, in its place.
    s.d.Run(MakeCmd(new DeletePageCmd(&doc, 2, 1)));
    EXPECT_EQ(Outline(doc), L"P0 N P2");
    ExpectEveryPageListed(doc);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(Outline(doc), L"P0 N P1(P2)") << "back in its place, its child under it again";
    EXPECT_EQ(s.Node(2)->GetUid(), p1Uid) << "the same node comes back";

    // Moving the home page keeps it the home page.
    s.d.Run(MakeCmd(new MovePageCmd(&doc, 0, 3)));
    EXPECT_EQ(Outline(doc), L"N P1(P2 P0)");
    EXPECT_EQ(s.site->GetHomePage(), home);
    ExpectEveryPageListed(doc);

    ASSERT_TRUE(s.d.Stack().Undo()); // the move
    EXPECT_EQ(Outline(doc), L"P0 N P1(P2)");
    EXPECT_EQ(s.site->GetHomePage(), home);
    ASSERT_TRUE(s.d.Stack().Undo()); // the insertion (the undone deletion left the stack)
    EXPECT_EQ(Outline(doc), L"P0 P1(P2)");
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(Outline(doc), L"P0 N P1(P2)");
    ExpectEveryPageListed(doc);
}

TEST(SiteTreeFollowsPages, UndoingAMoveGivesBackTheTreeWithThePagesChildrenUnderIt)
{
    PagedSite s;
    KendrelDoc& doc = s.d.doc;
    // The home page named outright (a site without one names its first page
    // when first asked), so that the saved forms compare.
    ASSERT_EQ(s.site->GetHomePage(), s.Node(0));
    const std::string before = s.d.Saved();
    s.d.Run(MakeCmd(new MovePageCmd(&doc, 1, 0)));
    EXPECT_EQ(Outline(doc), L"P1 P0 P2") << "the tree follows the pages; the child stays in its parent's place";
    const std::string after = s.d.Saved();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(Outline(doc), L"P0 P1(P2)");
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(Outline(doc), L"P1 P0 P2");
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after));
    }
}

TEST(SiteTreeFollowsPages, DeletingEveryPageListsTheBlankOneAndUndoBringsThemBack)
{
    PagedSite s;
    KendrelDoc& doc = s.d.doc;
    s.d.Run(MakeCmd(new DeletePageCmd(&doc, 0, 3)));
    ASSERT_EQ(doc.GetSpreadCount(), 1);
    ExpectEveryPageListed(doc);
    ASSERT_NE(s.site->GetRoot().GetFirstChildNode(), nullptr);
    EXPECT_EQ(s.site->GetRoot().GetFirstChildNode()->GetNextSiblingNode(), nullptr);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(Outline(doc), L"P0 P1(P2)");
    EXPECT_EQ(s.site->GetHomePage(), s.Node(0));
    ExpectEveryPageListed(doc);
}

TEST(SiteTreeFollowsPages, TheOrderMadeByCommandsSurvivesSaveAndReopen)
{
    vt::test::TempDir dir;
    const auto path = dir / "site.vtp";
    {
        PagedSite s;
        s.d.doc.SetQuiet(true);
        s.d.Run(MakeCmd(new MovePageCmd(&s.d.doc, 2, 0)));
        s.d.Run(MakeCmd(new InsertPageCmd(&s.d.doc, s.d.doc.GetMasterSpread(0), 1, 1)));
        s.d.PageSpread(1)->GetWebPageProperties().SetPageName(L"N");
        ASSERT_EQ(Outline(s.d.doc), L"P2 N P0 P1");
        ASSERT_TRUE(s.d.doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(Outline(back), L"P2 N P0 P1");
    ExpectEveryPageListed(back);
}

} // namespace
