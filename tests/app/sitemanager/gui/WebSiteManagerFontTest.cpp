// The Site Manager's Font tab on a real window: opened at its start
// number, filtered through the page picker and the master box, ticks kept
// when the tab is shown again, Display handing over where a font is used,
// and nothing written to the document when the tab is left. The toolkit
// is started by the program's other Site Manager tests.
#include "../FontSite.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerFont.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

using vt::test::FontSite;

namespace {

WebSiteManagerFont* FontTab(WebSiteManager& manager)
{
    for (WebSiteManagerPage* tab : manager.GetTabs())
        if (auto* font = dynamic_cast<WebSiteManagerFont*>(tab))
            return font;
    return nullptr;
}

std::vector<std::wstring> GridNames(WebSiteManagerFont& tab)
{
    std::vector<std::wstring> names;
    for (int row = 0; row < tab.GetGrid()->GetNumberRows(); ++row)
        names.push_back(tab.GetGrid()->GetCellValue(row, 0).ToStdWstring().substr(2)); // after the tick
    return names;
}

} // namespace

TEST(WebSiteManagerFont, OpensAtItsStartAndFiltersByPageAndMasters)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    FontSite site;
    ASSERT_TRUE(WebSiteManager::HasTab(15));
    const int undoSteps = site.Stack().GetSize();
    {
        WebSiteManager manager(nullptr, site.doc, {0}, 15);
        WebSiteManagerFont* tab = FontTab(manager);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(manager.GetCurrentTab(), tab);
        EXPECT_EQ(tab->GetTitle(), L"Font");
        EXPECT_EQ(tab->GetPageCombo()->GetSelectedKey(), (SiteTreeItemKey{SiteTreeItemKey::kAllPages, 0}));
        EXPECT_EQ(GridNames(*tab).size(), 4u);
        EXPECT_EQ(tab->GetGrid()->GetCellValue(2, WebSiteManagerFontRows::kStatusCol), L"Missing");
        EXPECT_FALSE(tab->GetIncludeBox()->IsEnabled());

        tab->ChooseFilter({SiteTreeItemKey::kPage, 0});
        EXPECT_EQ(GridNames(*tab), (std::vector<std::wstring>{L"DejaVu Sans"}));
        ASSERT_TRUE(tab->GetIncludeBox()->IsEnabled()); // the page has a master
        tab->GetIncludeBox()->SetValue(true);
        wxCommandEvent click(wxEVT_CHECKBOX, tab->GetIncludeBox()->GetId());
        click.SetEventObject(tab->GetIncludeBox());
        click.SetInt(1);
        tab->GetIncludeBox()->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(GridNames(*tab), (std::vector<std::wstring>{L"DejaVu Sans", L"Master Only Face"}));

        // Sorting by the name column a second time turns the order round.
        tab->SortBy(WebSiteManagerFontRows::kNameCol);
        EXPECT_EQ(GridNames(*tab).front(), L"Master Only Face");

        // A tick survives showing the tab again, which walks the document anew.
        ASSERT_TRUE(tab->EditCell(0, 0, {}));
        ASSERT_TRUE(manager.SelectTab(manager.GetTabs().front()));
        ASSERT_TRUE(manager.SelectTab(tab));
        EXPECT_EQ(tab->GetRows().CountChecked(), 1u);
        EXPECT_TRUE(tab->GetGrid()->GetCellValue(0, 0).StartsWith(L"\u2611"));
        manager.CloseManager();
    }
    // The filter is kept for the next opening; the tab wrote nothing.
    EXPECT_EQ(SiteManagerMemory::Shared().fontFilter, (SiteTreeItemKey{SiteTreeItemKey::kPage, 0}));
    EXPECT_EQ(site.Stack().GetSize(), undoSteps);
    WebSiteManager again(nullptr, site.doc, {0}, 15);
    EXPECT_EQ(FontTab(again)->GetPageCombo()->GetSelectedKey(), (SiteTreeItemKey{SiteTreeItemKey::kPage, 0}));
}

TEST(WebSiteManagerFont, DisplayHandsOverTheRunThatUsesTheFont)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    FontSite site;
    WebSiteManager manager(nullptr, site.doc, {0}, 15);
    std::vector<std::tuple<Tree*, Story::CStory*, size_t, size_t>> shown;
    manager.SetTextShower([&](Tree* object, Story::CStory* story, size_t from, size_t to) {
        shown.emplace_back(object, story, from, to);
    });
    WebSiteManagerFont* tab = FontTab(manager);
    tab->ChooseFilter({SiteTreeItemKey::kPage, 1});
    ASSERT_EQ(tab->GetGrid()->GetNumberRows(), 1);
    tab->ShowRow(0);
    tab->ShowRow(5); // no such row
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::get<0>(shown[0]), nullptr);
    EXPECT_EQ(std::get<1>(shown[0]), site.secondPage->GetStory(0));
    EXPECT_EQ(std::get<2>(shown[0]), 0u);
    EXPECT_EQ(std::get<3>(shown[0]), 11u); // "second page"
}
