// The Site Manager's Anchor tab on a real window: opened at its start
// number, ticked anchors renamed after a refused name, a row deleted, and
// every change written only when the tab is left, as one undo step.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerAnchor.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

using vt::test::CmdDoc;

TEST(WebSiteManagerAnchor, RenamesAndDeletesAreWrittenWhenTheTabIsLeft)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    DrawObject* top = d.AddShape(0, CRect(0, 0, 7200, 7200));
    top->SetAnchorName(L"top");
    DrawObject* other = d.AddShape(1, CRect(0, 0, 7200, 7200));
    other->SetAnchorName(L"other");
    const int steps = d.Stack().GetSize();

    WebSiteManager manager(nullptr, d.doc, {0}, 17);
    WebSiteManagerAnchor* tab = nullptr;
    for (WebSiteManagerPage* page : manager.GetTabs())
        if (auto* anchor = dynamic_cast<WebSiteManagerAnchor*>(page))
            tab = anchor;
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(manager.GetCurrentTab(), tab);
    EXPECT_EQ(tab->GetTitle(), L"Anchor");
    ASSERT_EQ(tab->GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerAnchorRows::kNameCol), L"top");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerAnchorRows::kTitleCol), L"None");
    EXPECT_TRUE(tab->GetGrid()->IsReadOnly(0, WebSiteManagerAnchorRows::kTitleCol)); // not in navigation

    // Ticking "Include In Navigation" opens the title for typing.
    ASSERT_TRUE(tab->EditCell(0, WebSiteManagerAnchorRows::kIncludeCol, L"1"));
    EXPECT_FALSE(tab->GetGrid()->IsReadOnly(0, WebSiteManagerAnchorRows::kTitleCol));
    ASSERT_TRUE(tab->EditCell(0, WebSiteManagerAnchorRows::kTitleCol, L"Top of page"));

    // A name with a space is refused and offered again without it.
    ASSERT_TRUE(tab->EditCell(0, 0, {}));
    std::vector<std::wstring> asked, told;
    tab->SetNameAsker([&](std::wstring& name) {
        asked.push_back(name);
        name = asked.size() == 1 ? L"new top" : name;
        return true;
    });
    tab->SetTeller([&](const std::wstring& text) { told.push_back(text); });
    ASSERT_TRUE(tab->RenameTicked());
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"", L"newtop"}));
    EXPECT_EQ(told, (std::vector<std::wstring>{WebSiteManagerAnchorRows::kSpaceError}));
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerAnchorRows::kNameCol), L"newtop");

    // A cancelled delete keeps the row; an answered one drops it.
    tab->SetLinkAsker([] { return -1; });
    EXPECT_FALSE(tab->DeleteRow(1));
    tab->SetLinkAsker([] { return int(WebSiteManagerAnchorRows::kDeleteLinks); });
    ASSERT_TRUE(tab->DeleteRow(1));
    EXPECT_EQ(tab->GetGrid()->GetNumberRows(), 1);
    EXPECT_EQ(other->GetAnchorName(), L"other"); // not yet

    ASSERT_TRUE(manager.SelectTab(manager.GetTabs().front()));
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(top->GetAnchorName(), L"newtop");
    ASSERT_NE(top->GetAnchorInfo(false), nullptr);
    EXPECT_EQ(top->GetAnchorInfo(false)->GetTitle(), L"Top of page");
    EXPECT_EQ(other->GetAnchorName(), L"");
    manager.CloseManager();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1); // nothing left to write
}
