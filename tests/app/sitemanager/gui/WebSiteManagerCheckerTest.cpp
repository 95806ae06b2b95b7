// The Site Manager's Site Checker tab on a real window: opened at its start
// number, its problems by category, a broken link fixed, a hint shown for a
// problem without a fix, and a new scan after an undo.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerChecker.h"
#include "attributes/Hyperlink.h"
#include "web/export/resources/FileResource.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

using vt::test::CmdDoc;

TEST(WebSiteManagerChecker, ScansFixesAndScansAgain)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(1);
    DrawObject* broken = d.AddShape(0, CRect(0, 0, 7200, 7200));
    Hyperlink toNowhere;
    toNowhere.SetPage(5);
    broken->SetHyperlink(&toNowhere);
    Kernel::CPtr<FileResource> gone(new FileResource);
    gone->SetFileName(L"/no/such/folder/Gone.pdf");
    Hyperlink toGone;
    toGone.SetFile(gone.get(), L"");
    d.AddShape(0, CRect(0, 9000, 7200, 16200))->SetHyperlink(&toGone);
    const int steps = d.Stack().GetSize();

    WebSiteManager manager(nullptr, d.doc, {0}, 20);
    auto* tab = dynamic_cast<WebSiteManagerChecker*>(manager.GetCurrentTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTitle(), L"Site Checker");
    wxGrid* grid = tab->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(tab->GetMessage()->GetValue(), "2 problem(s) found.");
    tab->ChooseCategory(SiteCheckerRow::kTextFormatting);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    tab->ChooseCategory(SiteCheckerRow::kAllCategories);
    ASSERT_EQ(grid->GetNumberRows(), 2);

    int fixable = grid->GetCellValue(0, WebSiteManagerCheckerRows::kFixCol) == "Fix" ? 0 : 1;
    EXPECT_FALSE(tab->FixRow(1 - fixable)); // a hint only
    EXPECT_FALSE(tab->GetMessage()->GetValue().empty());
    ASSERT_TRUE(tab->FixRow(fixable));
    EXPECT_EQ(grid->GetCellValue(fixable, WebSiteManagerCheckerRows::kStatusCol), "Fixed");
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    tab->Rescan();
    EXPECT_EQ(grid->GetNumberRows(), 1);
    d.Stack().Undo();
    tab->Rescan();
    EXPECT_EQ(grid->GetNumberRows(), 2);
    manager.CloseManager();
    EXPECT_EQ(d.Stack().GetSize(), steps);
}
