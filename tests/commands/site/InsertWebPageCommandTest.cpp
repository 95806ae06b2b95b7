// A ready-made spread put into the document as a page next to a reference
// page, with or without the masters it brings, or as a master page.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/InsertWebPageCmd.h"
#include "document/LayerInfo.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "support/SiteOutline.h"

#include <gtest/gtest.h>

namespace {

struct AssetSite {
    AssetSite()
    {
        RegisterSiteTreeClasses();
        for (int i = 0; i < 3; ++i)
            d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        site = WebSiteProperties::Ensure(d.doc);
        site->GetHomePage(); // names the home page now, not in the middle of a check
    }
    // A page spread as the assets bring it: a copy of page 0 whose master
    // layer shows a master of its own (also not in the document).
    Spread* AssetPage(Spread** master)
    {
        auto* page = static_cast<Spread*>(d.doc.GetSpread(0)->Clone(false).release());
        *master = static_cast<Spread*>(d.doc.GetMasterSpread(0)->Clone(false).release());
        for (Layer* l = page->GetFirstLayer(); l; l = page->GetNextLayer(l))
            if (l->GetPageItem(0))
                l->SetPageItem(0, *master);
        return page;
    }
    std::wstring Outline() const { return vt::test::SiteOutline(site->GetRoot().GetFirstChildNode()); }

    vt::test::CmdDoc d{3};
    WebSiteProperties* site = nullptr;
};

bool HasMasterLayer(Spread* spread)
{
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        if (l->GetPageItem(0))
            return true;
    return false;
}

} // namespace

TEST(InsertWebPageCommand, ThePageGoesNextToTheReferenceWithItsMastersAndLeavesOnUndo)
{
    const struct {
        int position;
        const wchar_t* outline;
    } rows[] = {
        {InsertWebPageCmd::kBefore, L"P0 Page 4 P1 P2"},
        {InsertWebPageCmd::kAfter, L"P0 P1 Page 4 P2"},
        {InsertWebPageCmd::kLastChild, L"P0 P1(Page 4) P2"},
    };
    for (const auto& row : rows) {
        AssetSite s;
        Spread* master = nullptr;
        Spread* page = s.AssetPage(&master);
        page->GetWebPageProperties().SetFileName(L"carried.html");
        const std::string before = s.d.Saved();
        auto* insert = new InsertWebPageCmd(&s.d.doc, page, s.d.doc.GetSpread(1), row.position, false, {master});
        insert->SetBringMasters(true);
        s.d.Run(Kernel::CPtr<DocumentCmd>(insert));
        auto done = [&] {
            EXPECT_EQ(s.Outline(), row.outline);
            EXPECT_EQ(s.d.doc.GetSpreadCount(), 4);
            EXPECT_EQ(page->GetWebPageProperties().GetFileName(), L"page4.html") << "the default, not the carried";
            ASSERT_EQ(s.d.doc.GetMasterSpreadCount(), 2);
            EXPECT_EQ(s.d.doc.GetMasterSpread(1), master);
            EXPECT_TRUE(HasMasterLayer(page));
        };
        done();
        vt::test::UndoRedoTwice(s.d, before, s.d.Saved(), done, [&] {
            EXPECT_EQ(s.Outline(), L"P0 P1 P2");
            EXPECT_EQ(s.d.doc.GetSpreadCount(), 3);
            EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 1);
        });
    }
}

TEST(InsertWebPageCommand, WithoutItsMastersThePageDropsItsMasterLayers)
{
    AssetSite s;
    Spread* master = nullptr;
    Spread* page = s.AssetPage(&master);
    auto* insert = new InsertWebPageCmd(&s.d.doc, page, s.d.doc.GetSpread(2), InsertWebPageCmd::kAfter, false, {master});
    insert->SetBringMasters(false);
    s.d.Run(Kernel::CPtr<DocumentCmd>(insert));
    EXPECT_FALSE(HasMasterLayer(page));
    EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 1);
    EXPECT_EQ(s.Outline(), L"P0 P1 P2 Page 4");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.d.doc.GetSpreadCount(), 3);
    s.d.Stack().Clear(); // the undone command deletes the page and the unused master
}

TEST(InsertWebPageCommand, AMasterPageTakesTheLayerColourOfItsNumber)
{
    AssetSite s;
    // Ten masters in all, so the new one is the eleventh: the cycle starts over.
    while (s.d.doc.GetMasterSpreadCount() < 10)
        s.d.doc.InsertMasterSpread(static_cast<Spread*>(s.d.doc.GetMasterSpread(0)->Clone(false).release()), -1);
    auto* spread = static_cast<Spread*>(s.d.doc.GetMasterSpread(0)->Clone(false).release());
    auto* insert = new InsertWebPageCmd(&s.d.doc, spread, nullptr, 0, true, {});
    s.d.Run(Kernel::CPtr<DocumentCmd>(insert));
    ASSERT_EQ(s.d.doc.GetMasterSpreadCount(), 11);
    EXPECT_EQ(s.d.doc.GetMasterSpread(10), spread);
    ASSERT_NE(spread->GetPrimaryLayer(), nullptr);
    EXPECT_EQ(spread->GetPrimaryLayer()->GetInfo()->GetColour(), 0x008000u) << "RGB(0, 128, 0)";
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 10);
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.d.doc.GetMasterSpread(10), spread);
}
