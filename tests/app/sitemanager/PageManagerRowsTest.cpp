// The page tabs' rows: filled from the site tree, edits refused or
// corrected as typed, and written when the tab is left as one undo step
// that undo and redo take back and bring again whole.
#include "../../commands/SameSaved.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/WebMasterManagerGeneralRows.h"
#include "app/sitemanager/WebPageManagerGeneralRows.h"
#include "app/sitemanager/WebPageManagerNamingRows.h"
#include "attributes/WebPageProperties.h"
#include "document/LayerInfo.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

#include <gtest/gtest.h>

#include <cwctype>

using vt::test::CmdDoc;

namespace {

const WebPageProperties& PageProps(CmdDoc& d, int index) { return d.doc.GetSpread(index)->GetWebPageProperties(); }

} // namespace

TEST(ManagerPixels, InPlaceClampsAndFooterRefusesOutOfRange)
{
    const struct {
        const wchar_t* text;
        bool inPlace;
        int32_t inPlaceValue;
        bool footer;
    } cases[] = {
        {L"5", true, 10, false},       {L"80000", true, 72000, false}, {L"640", true, 640, true},
        {L"0", false, 0, false},       {L"abc", false, 0, false},      {L"", false, 0, false},
        {L"300px", true, 300, true},   {L"-20", true, 10, false},
    };
    for (const auto& c : cases) {
        int32_t value = -1;
        EXPECT_EQ(ManagerPixels::ParseInPlace(c.text, value), c.inPlace) << "in place: " << c.text;
        if (c.inPlace) {
            EXPECT_EQ(value, c.inPlaceValue) << c.text;
        }
        EXPECT_EQ(ManagerPixels::ParseFooter(c.text, value), c.footer) << "footer: " << c.text;
    }
}

TEST(WebPageManagerGeneralRows, RowsFollowTheSiteTreeAndKeepTicksAcrossRefills)
{
    CmdDoc d(3);
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    // The third page under the second.
    WebTree* second = site->FindPage(&PageProps(d, 1));
    WebTree* third = site->FindPage(&PageProps(d, 2));
    site->RemoveNode(third);
    site->InsertNode(third, second, true, true, false);

    WebPageManagerGeneralRows rows;
    rows.Populate(d.doc, {2}, false);
    ASSERT_EQ(rows.GetRows().size(), 3u);
    const auto& r = rows.GetRows();
    EXPECT_TRUE(r[0].home);
    EXPECT_EQ(r[2].pageIndex, 2);
    EXPECT_EQ(r[2].level, 1);
    EXPECT_EQ(r[0].text, d.doc.GetPageTitle(0)) << "a page without a name yet";
    EXPECT_FALSE(r[0].text.empty());
    EXPECT_FALSE(r[0].checked);
    EXPECT_TRUE(r[2].checked);
    const CRect rect = d.doc.GetSpread(0)->GetPageRect(0);
    EXPECT_EQ(r[0].width, rect.Width() / ManagerPixels::kUnitsPerPixel);

    rows.GetRows()[0].checked = true;
    rows.GetRows()[2].checked = false;
    rows.Populate(d.doc, {2}, false); // a later filling keeps the user's ticks
    EXPECT_TRUE(rows.GetRows()[0].checked);
    EXPECT_FALSE(rows.GetRows()[2].checked);

    rows.Populate(d.doc, {}, true);
    EXPECT_EQ(rows.GetRows()[1].text, d.doc.GetPageFileTitle(1));
}

TEST(WebPageManagerGeneralRows, EditsAreRefusedOrCorrectedAsTyped)
{
    CmdDoc d(3);
    WebPageManagerGeneralRows rows;
    rows.Populate(d.doc, {1, 2}, false);
    EXPECT_FALSE(rows.SetNavigation(0, false)) << "the home page stays in navigation";
    EXPECT_TRUE(rows.GetRows()[0].inNavigation);
    EXPECT_TRUE(rows.SetWidth(1, L"5"));
    EXPECT_EQ(rows.GetRows()[1].width, 10);
    EXPECT_TRUE(rows.SetHeight(1, L"80000"));
    EXPECT_EQ(rows.GetRows()[1].height, 72000);
    const int32_t before = rows.GetRows()[2].height;
    EXPECT_FALSE(rows.SetHeightOfTicked(L"80000"));
    EXPECT_EQ(rows.GetRows()[2].height, before) << "the footer refuses what is out of range";
    EXPECT_TRUE(rows.SetWidthOfTicked(L"800"));
    EXPECT_EQ(rows.GetRows()[1].width, 800);
    EXPECT_EQ(rows.GetRows()[2].width, 800);
    EXPECT_NE(rows.GetRows()[0].width, 800) << "an unticked row is left alone";
    rows.GetRows()[0].checked = true;
    rows.SetNavigationOfTicked(false);
    EXPECT_TRUE(rows.GetRows()[0].inNavigation);
    EXPECT_FALSE(rows.GetRows()[1].inNavigation);
}

TEST(WebPageManagerGeneralRows, ApplyWritesOneUndoStepAndNothingWhenNothingChanged)
{
    CmdDoc d(3);
    WebPageManagerGeneralRows rows;
    rows.Populate(d.doc, {}, false);
    EXPECT_EQ(rows.Apply(d.doc), 0);
    rows.SetAlignment(1, 1); // the same as before, then back: no change to write
    rows.SetAlignment(1, PageProps(d, 1).GetCentre() == 1 ? 1 : 0);
    rows.SetWidth(2, std::to_wstring(rows.GetRows()[2].width));
    EXPECT_EQ(rows.Apply(d.doc), 0);
    EXPECT_FALSE(d.Stack().Undo()) << "no empty step";

    const std::string before = d.Saved();
    rows.SetNavigation(2, false);
    rows.SetAlignment(1, 2);
    rows.SetWidth(1, L"800");
    rows.SetSelectionColour(2, 0x00FF00);
    EXPECT_EQ(rows.Apply(d.doc), 4);
    EXPECT_EQ(rows.GetRows()[1].modified, 0u);
    auto check = [&] {
        EXPECT_FALSE(WebSiteProperties::Of(d.doc)->FindPage(&PageProps(d, 2))->IsInNavigation());
        EXPECT_EQ(PageProps(d, 1).GetCentre(), 2);
        EXPECT_EQ(d.doc.GetSpread(1)->GetPageRect(0).Width(), 800 * ManagerPixels::kUnitsPerPixel);
        EXPECT_EQ(d.doc.GetSpread(2)->GetPrimaryLayer()->GetInfo()->GetColour(), 0x00FF00u);
    };
    check();
    const std::string after = d.Saved();
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "one undo takes the whole visit back";
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after));
    check();
    EXPECT_EQ(rows.Apply(d.doc), 0) << "applied marks are cleared";
}

TEST(WebPageManagerGeneralRows, TheMasterPagesColumnShowsAndSetsEachPagesMasters)
{
    CmdDoc d(3);
    MasterPageManager masters(d.doc);
    masters.AddMaster();
    constexpr int32_t own = MasterPageManager::kContents;
    WebPageManagerGeneralRows rows;
    rows.Populate(d.doc, {1, 2}, false);
    const auto& r = rows.GetRows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].loadedMasters, (std::vector<int32_t>{own, 0}));
    EXPECT_EQ(r[1].mastersText, L"Contents, Master A");

    rows.SetMasters(d.doc, 0, {own, 0}); // as it was: nothing to write
    EXPECT_EQ(rows.Apply(d.doc), 0);
    rows.SetMastersOfTicked(d.doc, {1, own, 7});
    EXPECT_EQ(r[2].mastersText, L"Master B, Contents") << "a master that does not exist is left out";
    EXPECT_EQ(r[0].mastersText, L"Contents, Master A") << "not ticked";
    rows.SetMasters(d.doc, 0, {own});
    EXPECT_EQ(r[0].mastersText, L"(none)");
    EXPECT_EQ(rows.Apply(d.doc), 3);
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(0)), (std::vector<int32_t>{own}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(1)), (std::vector<int32_t>{1, own}));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(1)), (std::vector<int32_t>{own, 0}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(0)), (std::vector<int32_t>{own, 0}));
}

TEST(WebPageManagerNamingRows, NamesTitlesAndFileNames)
{
    CmdDoc d(3);
    WebPageManagerNamingRows rows;
    rows.Populate(d.doc, {}, false);
    ASSERT_EQ(rows.GetRows().size(), 3u);
    EXPECT_FALSE(rows.SetPageName(1, L""));
    EXPECT_FALSE(rows.SetTitle(1, L"Own")) << "the title follows the page name until chosen";
    EXPECT_TRUE(rows.SetPageName(1, L"Shop"));
    EXPECT_EQ(rows.GetRows()[1].ShownTitle(), L"Shop");
    const std::wstring other = d.doc.GetPageFileName(2);
    std::wstring upper = other;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    for (const std::wstring& refused : {std::wstring(L"../up.html"), std::wstring(L"dir/a.html"),
                                         std::wstring(L"a\\b.html"), std::wstring(L".."), std::wstring(L""), upper})
        EXPECT_FALSE(rows.SetFileName(0, refused)) << std::string(refused.begin(), refused.end());
    EXPECT_TRUE(rows.SetFileName(0, L"start.html"));

    // Only the option changed: the title is written with it.
    rows.SetTitleOption(2, true);
    const std::wstring pageName2 = PageProps(d, 2).GetPageName();
    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 3);
    EXPECT_EQ(PageProps(d, 1).GetPageName(), L"Shop");
    EXPECT_EQ(d.doc.GetPageFileName(0), L"start.html");
    EXPECT_TRUE(PageProps(d, 2).GetUseTitle());
    EXPECT_EQ(PageProps(d, 2).GetTitleText(), pageName2);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_EQ(PageProps(d, 1).GetPageName(), L"Shop");

    // The footer's title goes to ticked rows that have a title of their own.
    rows.Populate(d.doc, {}, false);
    rows.GetRows()[1].checked = rows.GetRows()[2].checked = true;
    EXPECT_TRUE(rows.SetTitleOfTicked(L"Offers"));
    EXPECT_EQ(rows.GetRows()[2].htmlTitle, L"Offers");
    EXPECT_EQ(rows.GetRows()[1].ShownTitle(), L"Shop");
    // Written again unchanged: the same name and file write nothing.
    rows.SetFileName(0, L"start.html");
    rows.SetPageName(1, L"Shop");
    EXPECT_EQ(rows.Apply(d.doc), 1);
    EXPECT_EQ(PageProps(d, 2).GetTitleText(), L"Offers");
}

TEST(WebMasterManagerGeneralRows, OneRowPerMasterEditedAndWrittenAsOneStep)
{
    CmdDoc d(2);
    MasterPageManager(d.doc).AddMaster();
    WebMasterManagerGeneralRows rows;
    rows.Populate(d.doc, {1}, false);
    const auto& r = rows.GetRows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].text, L"Master B");
    EXPECT_TRUE(r[1].checked);
    EXPECT_FALSE(r[0].checked);
    EXPECT_EQ(r[0].width, d.doc.GetMasterSpread(0)->GetPageRect(0).Width() / ManagerPixels::kUnitsPerPixel);

    EXPECT_TRUE(rows.SetWidth(0, L"5"));
    EXPECT_EQ(r[0].width, 10) << "clamped in place";
    EXPECT_FALSE(rows.SetWidthOfTicked(L"5")) << "the footer refuses";
    EXPECT_TRUE(rows.SetHeightOfTicked(L"700"));
    rows.SetSelectionColourOfTicked(0x00FF00);
    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 3);
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetPageRect(0).Width(), 10 * ManagerPixels::kUnitsPerPixel);
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetPageRect(0).Height(), 700 * ManagerPixels::kUnitsPerPixel);
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetPrimaryLayer()->GetInfo()->GetColour(), 0x00FF00u);
    EXPECT_EQ(rows.Apply(d.doc), 0) << "applied marks are cleared";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "one undo takes the visit back";

    // A master deleted while its row was edited is left out.
    rows.Populate(d.doc, {}, false);
    EXPECT_TRUE(rows.GetRows()[1].checked) << "ticks kept by master";
    rows.SetSelectionColour(1, 0x123456);
    ASSERT_TRUE(MasterPageManager(d.doc).DeleteMasters({1}));
    EXPECT_EQ(rows.Apply(d.doc), 0);
}
