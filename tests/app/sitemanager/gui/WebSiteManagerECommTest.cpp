// The Site Manager's E-Commerce tab on a real window: opened at its start
// number, the cart links listed by page, Modify taking the chosen link and
// Delete asking first, each change an undo step at once.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerEComm.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"
#include "attributes/Hyperlink.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(WebSiteManagerEComm, ListsCartLinksAndChangesThemAtOnce)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    Hyperlink cart;
    cart.SetECommerce(nullptr, nullptr);
    DrawObject* first = d.AddShape(0, CRect(0, 0, 7200, 7200));
    first->SetHyperlink(&cart);
    DrawObject* second = d.AddShape(1, CRect(0, 0, 7200, 7200));
    second->SetHyperlink(&cart);
    const int steps = d.Stack().GetSize();

    WebSiteManager manager(nullptr, d.doc, {0}, 16);
    auto* tab = dynamic_cast<WebSiteManagerEComm*>(manager.GetCurrentTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTitle(), L"E-Commerce");
    wxGrid* grid = tab->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetCellValue(0, WebSiteManagerECommRows::kTypeCol), "Link");
    EXPECT_EQ(grid->GetCellValue(0, WebSiteManagerECommRows::kDataSourceCol), "None");
    tab->ChooseFilter({SiteTreeItemKey::kPage, 1});
    ASSERT_EQ(grid->GetNumberRows(), 1);
    tab->ChooseFilter({SiteTreeItemKey::kAllPages, 0});

    // Modify: a cart link changed into a page link leaves the list.
    tab->chooseLink = [](const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen) {
        if (!current || current->GetType() != Hyperlink::kECommerce)
            return false;
        chosen = std::make_unique<Hyperlink>();
        chosen->SetPage(1);
        return true;
    };
    ASSERT_TRUE(tab->ModifyRow(0));
    EXPECT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);

    // Delete asks; a No changes nothing.
    std::vector<std::wstring> asked;
    bool yes = false;
    tab->SetAsker([&](const std::wstring& question) {
        asked.push_back(question);
        return yes;
    });
    EXPECT_FALSE(tab->DeleteRow(0));
    EXPECT_EQ(grid->GetNumberRows(), 1);
    yes = true;
    ASSERT_TRUE(tab->DeleteRow(0));
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(d.Stack().GetSize(), steps + 2);
    const bool firstIsPage = first->GetHyperlink() && first->GetHyperlink()->GetType() == Hyperlink::kPage;
    const bool secondIsPage = second->GetHyperlink() && second->GetHyperlink()->GetType() == Hyperlink::kPage;
    EXPECT_TRUE(firstIsPage != secondIsPage) << "one modified, the other's link deleted";
    manager.CloseManager();
    EXPECT_EQ(d.Stack().GetSize(), steps + 2); // nothing left to write
}
