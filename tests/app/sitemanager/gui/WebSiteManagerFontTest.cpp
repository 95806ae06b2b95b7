// The Site Manager's Font tab on a real window: opened at its start
// number, filtered through the page picker and the master box, ticks kept
// when the tab is shown again, Display handing over where a font is used,
// substitutes edited through the font-mapping dialog, and nothing written
// to the document when the tab is left. The toolkit
// is started by the program's other Site Manager tests.
#include "../FontSite.h"

#include "app/sitemanager/FontMapEdit.h"
#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/FontMapperDlg.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerFont.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>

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

TEST(WebSiteManagerFont, SubstitutionsOfOneFontOrOfTheTickedOnes)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    FontSite site;
    site.doc.GetFontMap().SetMapping({L"Master Only Face", {{L"DejaVu Sans", 0}}});
    WebSiteManager manager(nullptr, site.doc, {0}, 15);
    WebSiteManagerFont* tab = FontTab(manager);
    ASSERT_NE(tab, nullptr);
    const std::vector<std::wstring> names = GridNames(*tab);
    const auto rowOf = [&](const wchar_t* name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const int missing = rowOf(L"No Such Face Here Semibold Italic"), master = rowOf(L"Master Only Face");
    ASSERT_LT(missing, static_cast<int>(names.size()));

    // One font: a cancel leaves the map; OK gives the document the copy.
    tab->SetMapAsker([](OCFontMap& map, const std::wstring& face, const std::wstring&, bool) {
        FontMapEdit(map, face).Add(L"DejaVu Serif");
        return false;
    });
    EXPECT_FALSE(tab->EditSubstitutions(missing));
    EXPECT_EQ(site.doc.GetFontMap().GetMapFullFace(L"No Such Face Here Semibold Italic"), nullptr);
    std::wstring asked;
    tab->SetMapAsker([&](OCFontMap& map, const std::wstring& face, const std::wstring& caption, bool plural) {
        asked = caption + (plural ? L" (several)" : L"");
        FontMapEdit(map, face).Add(L"DejaVu Serif");
        return true;
    });
    ASSERT_TRUE(tab->EditSubstitutions(missing));
    EXPECT_EQ(asked, L"No Such Face Here Semibold Italic");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(missing, WebSiteManagerFontRows::kSubstitutionsCol), "DejaVu Serif");

    // Ticked fonts share the stand-in's substitutes.
    ASSERT_TRUE(tab->EditCell(missing, 0, {}));
    ASSERT_TRUE(tab->EditCell(master, 0, {}));
    ASSERT_TRUE(tab->EditTickedSubstitutions());
    EXPECT_EQ(asked, L"Master Only Face, No Such Face Here Semibold Italic (several)");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(master, WebSiteManagerFontRows::kSubstitutionsCol),
              "DejaVu Sans, DejaVu Serif");
    EXPECT_EQ(tab->GetGrid()->GetCellValue(missing, WebSiteManagerFontRows::kSubstitutionsCol), "DejaVu Serif");
}

TEST(FontMapperDlg, AddsInTheChosenStyleMovesAndDeletes)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    OCFontMap map;
    FontMapperDlg dialog(nullptr, map, L"Gone Face Bold", L"Gone Face Bold", false);
    dialog.SetFamilies({L"Alpha", L"Beta"});
    // The boxes start in the missing font's style.
    ASSERT_EQ(dialog.GetAvailableList()->GetCount(), 2u);
    dialog.GetAvailableList()->SetSelection(1);
    dialog.AddChosen();
    dialog.SetStyle(false, false);
    dialog.GetAvailableList()->SetSelection(0);
    dialog.AddChosen();
    ASSERT_NE(map.GetMapFullFace(L"Gone Face Bold"), nullptr);
    ASSERT_EQ(dialog.GetSubstitutesList()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetSubstitutesList()->GetString(0), "Beta Bold");
    EXPECT_EQ(dialog.GetSubstitutesList()->GetString(1), "Alpha");
    // Beta in bold is taken: only its plain face and Alpha's bold are left to add.
    dialog.SetStyle(true, false);
    ASSERT_EQ(dialog.GetAvailableList()->GetCount(), 1u);
    EXPECT_EQ(dialog.GetAvailableList()->GetString(0), "Alpha");

    EXPECT_TRUE(dialog.GetUpButton()->IsEnabled()); // the new last one is selected
    EXPECT_FALSE(dialog.GetDownButton()->IsEnabled());
    dialog.MoveSelected(-1);
    EXPECT_EQ(map.GetMapFullFace(L"Gone Face Bold")->substitutes.front().fullFace, L"Alpha");
    dialog.DeleteSelected();
    ASSERT_EQ(map.GetMapFullFace(L"Gone Face Bold")->substitutes.size(), 1u);
    dialog.Default();
    EXPECT_TRUE(map.GetMapFullFace(L"Gone Face Bold")->substitutes.empty());
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
    // Export and import: a file that is no map is refused with the reason.
    vt::test::TempDir dir;
    dialog.SetStyle(false, false);
    dialog.GetAvailableList()->SetSelection(0);
    dialog.AddChosen();
    const std::wstring file = (dir.Path() / "kept.ofm").wstring();
    ASSERT_TRUE(dialog.ExportTo(file));
    dialog.Default();
    std::vector<std::wstring> told;
    dialog.SetTeller([&](const std::wstring& text) { told.push_back(text); });
    EXPECT_FALSE(dialog.ImportFrom((dir.Path() / "none.ofm").wstring()));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"It does not seem to be a valid font map file."), std::wstring::npos);
    ASSERT_TRUE(dialog.ImportFrom(file));
    ASSERT_EQ(dialog.GetSubstitutesList()->GetCount(), 1u);
    EXPECT_EQ(dialog.GetSubstitutesList()->GetString(0), "Alpha");
}
