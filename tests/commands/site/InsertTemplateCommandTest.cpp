// Pages of a design template inserted into a site: their properties,
// objects and masters come along, masters are shared or copied by their
// keys, file names never clash, and undo gives the site back whole.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/TemplatePages.h"
#include "commands/site/InsertTemplateCmd.h"
#include "commands/site/WebPageCmd.h"
#include "document/core/IPDFPageSettings.h"
#include "document/core/PagesHint.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "support/SiteOutline.h"
#include "web/visitors/SelectionVisitors.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using vt::test::SameSaved;

namespace {

int CountObjects(const Spread* spread)
{
    int n = 0;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
            ++n;
    return n;
}

// A template of two pages, "Home" (index.htm) and "About" (about.htm), both
// over the template's one master, which carries a shape; each page carries
// one shape. The site has the asked file names.
struct TemplateAndSite {
    explicit TemplateAndSite(std::vector<std::wstring> siteFiles = {L"index.htm", L"index0.htm", L"p2.htm"})
        : site(static_cast<int>(siteFiles.size()))
    {
        RegisterSiteTreeClasses();
        const wchar_t* names[] = {L"Home", L"About"};
        const wchar_t* files[] = {L"index.htm", L"about.htm"};
        for (int i = 0; i < 2; ++i) {
            templ.PageSpread(i)->GetWebPageProperties().SetPageName(names[i]);
            templ.PageSpread(i)->GetWebPageProperties().SetFileName(files[i]);
            templ.AddShape(i, CRect(1000, 1000, 5000, 5000));
        }
        templ.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(MakeShape());
        templ.doc.SetPathName(L"/templates/Shop/shop.vtx");
        for (size_t j = 0; j < siteFiles.size(); ++j) {
            site.PageSpread(int(j))->GetWebPageProperties().SetPageName(L"S" + std::to_wstring(j));
            site.PageSpread(int(j))->GetWebPageProperties().SetFileName(siteFiles[j]);
        }
        templSite = WebSiteProperties::Ensure(templ.doc);
        siteTree = WebSiteProperties::Ensure(site.doc);
    }
    static QuickShape* MakeShape()
    {
        auto* shape = new QuickShape();
        shape->InitialiseInRect(CRect(0, 0, 2000, 2000));
        return shape;
    }
    WebTree* TemplatePage(int i) { return templSite->FindPage(&templ.PageSpread(i)->GetWebPageProperties()); }
    Kernel::CPtr<InsertTemplateCmd> Make(int mode, std::initializer_list<int> pages)
    {
        Kernel::CPtr<InsertTemplateCmd> command(new InsertTemplateCmd(&templ.doc, &site.doc));
        command->SetMode(mode);
        command->SetRootToStrip(L"/templates/");
        command->SetKeyPrefix(TemplatePages::UserTemplateKeyPrefix());
        for (int page : pages)
            command->AddSourcePage(TemplatePage(page));
        return command;
    }
    void Run(int mode, std::initializer_list<int> pages) { site.Run(Kernel::CPtr<DocumentCmd>(Make(mode, pages))); }
    std::wstring Outline() const { return vt::test::SiteOutline(siteTree->GetRoot().GetFirstChildNode()); }
    std::wstring FileName(int page) { return site.PageSpread(page)->GetWebPageProperties().GetFileName(); }

    // The PDF slides (one per page) are made with the documents.
    struct Records {
        Records() { RegisterRecordClasses(); }
    } records;
    // Copies into another document take their resources along.
    struct Visitors {
        Visitors() { SelectionVisitors::Install(); }
        ~Visitors() { Selection::SetVisitors(nullptr); }
    } visitors;
    CmdDoc templ{2};
    CmdDoc site;
    WebSiteProperties* templSite = nullptr;
    WebSiteProperties* siteTree = nullptr;
};

} // namespace

TEST(InsertTemplateCommand, PagesArriveAtTheEndWithPropertiesObjectsAndOneSharedMaster)
{
    TemplateAndSite t;
    const std::string before = t.site.Saved();
    const int masters = t.site.doc.GetMasterSpreadCount();
    t.site.log.Take();
    t.Run(InsertTemplateCmd::kCopyMasters, {0, 1});

    ASSERT_EQ(t.site.doc.GetPageCount(), 5);
    EXPECT_EQ(t.Outline(), L"S0 S1 S2 Home About");
    // index.htm and index0.htm are the site's: the copy takes the next free name.
    EXPECT_EQ(t.FileName(3), L"index1.htm");
    EXPECT_EQ(t.FileName(4), L"about.htm");
    ASSERT_EQ(t.site.doc.GetMasterSpreadCount(), masters + 1) << "one master for both pages";
    Spread* master = t.site.doc.GetMasterSpread(masters);
    EXPECT_EQ(master->GetTemplateKey(), L"USER_TEMPL%Shop/shop.vtx_0_m");
    EXPECT_EQ(t.site.doc.GetSiteTemplateKey(), L"USER_TEMPL%Shop/shop.vtx");
    for (int page : {3, 4}) {
        EXPECT_EQ(t.site.PageSpread(page)->GetFirstPageMaster(), master) << page;
        EXPECT_EQ(CountObjects(t.site.PageSpread(page)), 1) << page;
    }
    EXPECT_EQ(CountObjects(master), 1) << "the master's own objects are copied too";
    EXPECT_EQ(t.site.log.Count(WebPageCmd::kPagesAdded), 2 + 1) << "two pages, one master";
    ASSERT_NE(t.site.doc.GetPDFPageSettings(), nullptr);
    EXPECT_EQ(t.site.doc.GetPDFPageSettings()->GetCount(), 5) << "a slide for each page, none for the master";
    const std::string after = t.site.Saved();

    t.site.log.Take();
    vt::test::UndoRedoTwice(
        t.site, before, after,
        [&] {
            EXPECT_EQ(t.Outline(), L"S0 S1 S2 Home About");
            EXPECT_EQ(t.site.PageSpread(3)->GetFirstPageMaster(), t.site.doc.GetMasterSpread(masters));
        },
        [&] {
            EXPECT_EQ(t.Outline(), L"S0 S1 S2");
            EXPECT_EQ(t.site.doc.GetMasterSpreadCount(), masters);
            EXPECT_EQ(t.site.doc.GetSiteTemplateKey(), L"") << "the site's template key comes back too";
        });
}

TEST(InsertTemplateCommand, ASecondInsertionSharesCopiesOrLeavesOutTheMasterByMode)
{
    const struct {
        int mode;
        int newMasters;      // by the second run
        bool sharesFirst;    // the new page shows the first run's master
        bool firstKeyKept;   // the first run's master keeps its key
    } rows[] = {
        {InsertTemplateCmd::kCompareMasters, 0, true, true},
        {InsertTemplateCmd::kCopyMasters, 1, false, false},
        {InsertTemplateCmd::kNoMasters, 0, false, true},
    };
    for (const auto& row : rows) {
        TemplateAndSite t;
        t.Run(InsertTemplateCmd::kCopyMasters, {0});
        const int masters = t.site.doc.GetMasterSpreadCount();
        Spread* first = t.site.doc.GetMasterSpread(masters - 1);
        const std::wstring key = first->GetTemplateKey();
        const std::string before = t.site.Saved();

        t.Run(row.mode, {0});
        ASSERT_EQ(t.site.doc.GetPageCount(), 5) << row.mode;
        EXPECT_EQ(t.site.doc.GetMasterSpreadCount(), masters + row.newMasters) << row.mode;
        Spread* shown = t.site.PageSpread(4)->GetFirstPageMaster();
        EXPECT_EQ(shown == first, row.sharesFirst) << row.mode;
        if (row.mode == InsertTemplateCmd::kNoMasters) {
            EXPECT_TRUE(!shown || shown->GetTemplateKey().empty()) << "no template master";
        }
        if (row.newMasters) {
            EXPECT_EQ(shown->GetTemplateKey(), key) << "the copy takes the key over";
        }
        EXPECT_EQ(first->GetTemplateKey() == key, row.firstKeyKept) << row.mode;
        EXPECT_NE(t.FileName(4), t.FileName(3)) << row.mode;
        const std::string after = t.site.Saved();
        vt::test::UndoRedoTwice(
            t.site, before, after, [&] { EXPECT_EQ(first->GetTemplateKey() == key, row.firstKeyKept); },
            [&] { EXPECT_EQ(first->GetTemplateKey(), key) << "undo gives the key back"; });
    }
}

TEST(InsertTemplateCommand, NamesOfOneRunNeverClashAndTheBlankPageIsNamed)
{
    // The template's second page publishes to the name the first one is
    // given: each must still publish to a file of its own.
    TemplateAndSite t({L"a.htm"});
    t.templ.PageSpread(0)->GetWebPageProperties().SetFileName(L"a.htm");
    t.templ.PageSpread(1)->GetWebPageProperties().SetFileName(L"a0.htm");
    t.templ.PageSpread(1)->GetWebPageProperties().SetPageName(L"___BLANK");
    t.TemplatePage(0)->SetInNavigation(false);
    t.TemplatePage(1)->SetInNavigation(false);
    t.Run(InsertTemplateCmd::kNoMasters, {0, 1});
    ASSERT_EQ(t.site.doc.GetPageCount(), 3);
    EXPECT_EQ(t.FileName(0), L"a.htm");
    EXPECT_EQ(t.FileName(1), L"a0.htm");
    EXPECT_EQ(t.FileName(2), L"a00.htm");
    EXPECT_EQ(t.Outline(), L"S0 Home Blank Page");
    auto node = [&](int page) { return SitePages::GetWebPageOfSpread(t.site.doc, t.site.PageSpread(page)); };
    EXPECT_FALSE(node(1)->IsInNavigation()) << "an ordinary page takes the template's setting";
    EXPECT_TRUE(node(2)->IsInNavigation()) << "the blank page keeps the new page's";
}

TEST(InsertTemplateCommand, NothingChosenOrNoSiteChangesNothing)
{
    TemplateAndSite t;
    const std::string before = t.site.Saved();
    t.Run(InsertTemplateCmd::kCopyMasters, {});
    EXPECT_TRUE(SameSaved(t.site.Saved(), before));
    // Without documents there is nothing to do either.
    InsertTemplateCmd loose(nullptr, nullptr);
    loose.AddSourcePage(t.TemplatePage(0));
    loose.Do();
    loose.Undo();
    loose.Redo();
    EXPECT_TRUE(SameSaved(t.site.Saved(), before));
}
