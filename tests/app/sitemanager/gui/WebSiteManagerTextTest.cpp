// The Site Manager's Text tab on a real window: opened at its start
// number, a size typed in a row written at once and shown corrected, the
// footer's size for the ticked rows, and Display handing over the story.
#include "../FontSite.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerText.h"

#include <gtest/gtest.h>

using vt::test::FontSite;

TEST(WebSiteManagerText, SizesAreWrittenAtOnceAndShownAsTheStoryHasThem)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    FontSite site;
    WebSiteManager manager(nullptr, site.doc, {0}, 14);
    WebSiteManagerText* tab = nullptr;
    for (WebSiteManagerPage* page : manager.GetTabs())
        if (auto* text = dynamic_cast<WebSiteManagerText*>(page))
            tab = text;
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(manager.GetCurrentTab(), tab);
    EXPECT_EQ(tab->GetTitle(), L"Text");
    ASSERT_EQ(tab->GetGrid()->GetNumberRows(), 4);

    tab->ChooseFilter({SiteTreeItemKey::kPage, 1});
    ASSERT_EQ(tab->GetGrid()->GetNumberRows(), 1);
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerTextRows::kPreviewCol), L"second page");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerTextRows::kFontCol), L"?No Such Face Here");

    // Typed 300: the story gets 250 pt at once; a refused text shows the size again.
    const int steps = site.Stack().GetSize();
    ASSERT_TRUE(tab->EditCell(0, WebSiteManagerTextRows::kSizeCol, L"300"));
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerTextRows::kSizeCol), L"250.0 pt");
    EXPECT_DOUBLE_EQ(WebSiteManagerTextRows::SizeOf(*site.secondPage->GetStory(0)), 250.0);
    EXPECT_EQ(site.Stack().GetSize(), steps + 1);
    EXPECT_FALSE(tab->EditCell(0, WebSiteManagerTextRows::kSizeCol, L"0.5"));
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerTextRows::kSizeCol), L"250.0 pt");

    // The footer: only the ticked rows.
    tab->ChooseFilter({SiteTreeItemKey::kAllPages, 0});
    ASSERT_TRUE(tab->EditCell(0, 0, {}));
    EXPECT_FALSE(tab->FooterSize(L"4.9"));
    ASSERT_TRUE(tab->FooterSize(L"18"));
    EXPECT_EQ(tab->GetGrid()->GetCellValue(0, WebSiteManagerTextRows::kSizeCol), L"18.0 pt");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(1, WebSiteManagerTextRows::kSizeCol), L"12.0 pt");

    std::vector<Story::CStory*> shown;
    manager.SetTextShower([&](Tree*, Story::CStory* story, size_t, size_t) { shown.push_back(story); });
    tab->ShowRow(0);
    tab->ShowRow(-1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tab->GetRows().Row(0).story);

    // Leaving writes nothing more.
    const int before = site.Stack().GetSize();
    manager.CloseManager();
    EXPECT_EQ(site.Stack().GetSize(), before);
}
