// The site-wide rows: the page picker's entries and the Font tab's fonts,
// filtered by page, kept ticked across refills, sorted by column, and
// their substitutes edited in the font map and kept in files.
#include "FontSite.h"

#include "app/sitemanager/FontMapEdit.h"
#include "app/sitemanager/FontMapFile.h"
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/WebSiteManagerFontRows.h"
#include "document/Layer.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "objects/text/Frame.h"
#include "platform/common/font/OCFontMap.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFont.h"
#include "platform/story/CFontCatalog.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

#include "support/TempDir.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using vt::test::FontSite;
using vt::test::SetFace;

namespace {

std::vector<std::wstring> Names(const WebSiteManagerFontRows& rows)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        names.push_back(rows.Row(i).fullName);
    return names;
}

} // namespace

TEST(SiteTreeEntries, ListsSpecialEntriesMastersThenPagesInSiteOrder)
{
    CmdDoc d(3);
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    WebTree* second = site->FindPage(&d.doc.GetSpread(1)->GetWebPageProperties());
    WebTree* third = site->FindPage(&d.doc.GetSpread(2)->GetWebPageProperties());
    site->RemoveNode(third);
    site->InsertNode(third, second, true, true, false);

    SiteTreeEntries entries;
    SiteTreeEntries::Options options;
    options.showAllPages = options.showPasteboard = true;
    options.mastersEnabled = false;
    entries.Fill(d.doc, options);
    const auto& list = entries.GetEntries();
    ASSERT_EQ(list.size(), 6u);
    const SiteTreeItemKey expected[] = {{1, 0}, {2, 0}, {4, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].key, expected[i]) << i;
    EXPECT_EQ(list[0].text, L"All Pages");
    EXPECT_EQ(list[1].text, L"Pasteboard");
    EXPECT_FALSE(list[2].enabled); // masters listed but not to be chosen
    EXPECT_TRUE(list[3].home);
    EXPECT_EQ(list[5].depth, 1); // under the second page

    EXPECT_EQ(entries.Find({3, 2}), 5);
    EXPECT_EQ(entries.Find({3, 7}), -1);
    EXPECT_EQ(entries.ComparePageOrder({4, 0}, {3, 0}), -1);
    EXPECT_EQ(entries.ComparePageOrder({3, 2}, {2, 0}), 1);
    EXPECT_EQ(entries.ComparePageOrder({3, 1}, {3, 1}), 0);
    EXPECT_EQ(entries.ComparePageOrder({3, 8}, {3, 9}), 0);

    // Without the special entries and masters only the pages are left.
    entries.Fill(d.doc, {});
    EXPECT_EQ(entries.GetEntries().size(), 4u); // the default shows masters
    SiteTreeEntries::Options pagesOnly;
    pagesOnly.showMasters = false;
    entries.Fill(d.doc, pagesOnly);
    EXPECT_EQ(entries.GetEntries().size(), 3u);
    EXPECT_EQ(SiteTreeEntries::SpreadOf(d.doc, {3, 1}), d.doc.GetSpread(1));
    EXPECT_EQ(SiteTreeEntries::SpreadOf(d.doc, {4, 0}), d.doc.GetMasterSpread(0));
    EXPECT_EQ(SiteTreeEntries::SpreadOf(d.doc, {3, 5}), nullptr);
    EXPECT_EQ(SiteTreeEntries::SpreadOf(d.doc, {1, 0}), nullptr);
}

TEST(WebSiteManagerFontRows, FilterShowsTheFontsOfOnePageMasterOrThePasteboard)
{
    FontSite site;
    WebSiteManagerFontRows rows;
    rows.Populate(site.doc, {SiteTreeItemKey::kAllPages, 0});
    // Sorted by full name; bold reads as semibold in the text's weights.
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"DejaVu Sans", L"Master Only Face",
                                                      L"No Such Face Here Semibold Italic", L"Pasteboard Face"}));

    const struct {
        SiteTreeItemKey key;
        bool includeMasters;
        std::vector<std::wstring> names;
        bool pageHasMasters;
    } cases[] = {
        {{3, 0}, false, {L"DejaVu Sans"}, true},
        {{3, 0}, true, {L"DejaVu Sans", L"Master Only Face"}, true},
        {{3, 1}, false, {L"No Such Face Here Semibold Italic"}, true},
        {{4, 0}, true, {L"Master Only Face"}, false},
        {{2, 0}, false, {L"Pasteboard Face"}, false},
        {{3, 9}, false, {}, false}, // a page the site no longer has
    };
    for (const auto& c : cases) {
        rows.SetIncludeMasterObjects(site.doc, c.includeMasters);
        rows.ApplyFilter(site.doc, c.key);
        EXPECT_EQ(Names(rows), c.names) << c.key.kind << "/" << c.key.value << " " << c.includeMasters;
        EXPECT_EQ(rows.PageHasMasterObjects(), c.pageHasMasters) << c.key.kind << "/" << c.key.value;
    }
    // The box applies the filter again at once.
    rows.SetIncludeMasterObjects(site.doc, false);
    rows.ApplyFilter(site.doc, {3, 0});
    rows.SetIncludeMasterObjects(site.doc, true);
    EXPECT_EQ(rows.GetRowCount(), 2u);
    EXPECT_EQ(rows.GetFilter(), (SiteTreeItemKey{3, 0}));
}

TEST(WebSiteManagerFontRows, StatusAndSubstitutionsTexts)
{
    using Face = TypefaceVisitor::UsedTypeface;
    const struct {
        int kind;
        bool embedded;
        bool fallback;
        const wchar_t* status;
    } cases[] = {
        {Face::kUsable, false, false, L"OK"},
        {Face::kUsable, false, true, L"Unsupported characters used"},
        {Face::kMissing, false, true, L"Missing"}, // missing wins over lacking characters
        {Face::kMissing, true, false, L"OK"},      // carried by the document
        {Face::kUnusable, true, false, L"Missing"},
    };
    for (const auto& c : cases) {
        Face face;
        face.kind = c.kind;
        face.embedded = c.embedded;
        face.hasFallback = c.fallback;
        EXPECT_EQ(WebSiteManagerFontRows::StatusText(face), c.status) << c.kind << c.embedded << c.fallback;
    }

    OCFontMap map;
    map.SetMapping({L"Old Face Bold", {{L"Arial", 0}, {L"Unsure Face", 1}, {L"Broken Face", 3}}});
    EXPECT_EQ(WebSiteManagerFontRows::SubstitutionsText(map, L"old face bold"), L"Arial, ?Unsure Face, !Broken Face");
    EXPECT_EQ(WebSiteManagerFontRows::SubstitutionsText(map, L"Other Face"), L"");

    FontSite site;
    site.doc.GetFontMap().SetMapping({L"No Such Face Here Semibold Italic", {{L"DejaVu Sans", 0}}});
    WebSiteManagerFontRows rows;
    rows.Populate(site.doc, {SiteTreeItemKey::kPage, 1});
    ASSERT_EQ(rows.GetRowCount(), 1u);
    EXPECT_EQ(rows.Row(0).status, L"Missing");
    EXPECT_EQ(rows.Row(0).substitutions, L"DejaVu Sans");
    site.doc.GetFontMap().RemoveMapping(L"No Such Face Here Semibold Italic");
    rows.RefreshSubstitutions(site.doc);
    EXPECT_EQ(rows.Row(0).substitutions, L"");
}

TEST(WebSiteManagerFontRows, TicksSurviveARefillAndSortingMovesThem)
{
    FontSite site;
    WebSiteManagerFontRows rows;
    rows.Populate(site.doc, {SiteTreeItemKey::kAllPages, 0});
    ASSERT_EQ(rows.GetRowCount(), 4u);
    rows.SetChecked(1, true); // "Master Only Face"
    // A new font on the first page comes before it in name order.
    Frame* added = site.AddFrame(0, CRect(0, 40000, 72000, 70000), L"more");
    SetFace(*added, L"Added Face");
    rows.Populate(site.doc, {SiteTreeItemKey::kAllPages, 0});
    ASSERT_EQ(rows.GetRowCount(), 5u);
    EXPECT_EQ(rows.Row(0).fullName, L"Added Face");
    EXPECT_FALSE(rows.Row(0).checked);
    EXPECT_EQ(rows.Row(2).fullName, L"Master Only Face");
    EXPECT_TRUE(rows.Row(2).checked);
    EXPECT_EQ(rows.CountChecked(), 1u);

    // A filter that hides the ticked row counts only shown ticks; showing it
    // again finds it still ticked.
    rows.ApplyFilter(site.doc, {3, 0});
    EXPECT_EQ(rows.CountChecked(), 0u);
    rows.ApplyFilter(site.doc, {1, 0});
    EXPECT_EQ(rows.CountChecked(), 1u);

    // By status descending: "OK" rows first, the missing ones after.
    rows.Sort(WebSiteManagerFontRows::kStatusCol, false);
    EXPECT_EQ(rows.Row(0).status, L"OK");
    EXPECT_EQ(rows.Row(rows.GetRowCount() - 1).status, L"Missing");
    // The sort stays for the next filter.
    rows.ApplyFilter(site.doc, {1, 0});
    EXPECT_EQ(rows.Row(0).status, L"OK");
}

TEST(WebSiteManagerFontRows, AUseIsTheRangeOfTheRunThatUsesTheFont)
{
    FontSite site;
    WebSiteManagerFontRows rows;
    rows.Populate(site.doc, {SiteTreeItemKey::kPage, 0});
    ASSERT_EQ(rows.GetRowCount(), 1u);
    const WebSiteManagerFontRows::Use use = rows.UseOf(0);
    EXPECT_EQ(use.object, nullptr);
    ASSERT_NE(use.story, nullptr);
    EXPECT_EQ(use.from, 0u);
    EXPECT_EQ(use.to, 10u); // "first page"
}

TEST(FontMapEdit, SubstitutesAddedMovedDeletedAndCleared)
{
    OCFontMap map;
    map.SetMapping({L"Old Face", {{L"Unsure Face", 1}}});
    FontMapEdit edit(map, L"Old Face");
    EXPECT_EQ(FontMapEdit::EntryText(edit.GetSubstitutes()[0]), L"?Unsure Face");
    EXPECT_EQ(FontMapEdit::FullFace(L"DejaVu Sans", true, true), L"DejaVu Sans Bold Italic");

    ASSERT_TRUE(edit.Add(L"DejaVu Sans Bold"));
    EXPECT_FALSE(edit.Add(L"DejaVu Sans Bold")); // once only
    EXPECT_FALSE(edit.Add(L""));
    // A family already there in a style is offered in the others only.
    const std::vector<std::wstring> families{L"DejaVu Sans", L"DejaVu Serif"};
    EXPECT_EQ(edit.Candidates(families, true, false), std::vector<std::wstring>{L"DejaVu Serif"});
    EXPECT_EQ(edit.Candidates(families, false, false), families);
    ASSERT_TRUE(edit.Add(L"DejaVu Serif"));

    auto faces = [&] {
        std::vector<std::wstring> list;
        for (const OCMappedFont& font : map.GetMapFullFace(L"Old Face")->substitutes)
            list.push_back(font.fullFace);
        return list;
    };
    // Every change is in the map at once.
    EXPECT_EQ(faces(), (std::vector<std::wstring>{L"Unsure Face", L"DejaVu Sans Bold", L"DejaVu Serif"}));
    EXPECT_TRUE(edit.MoveBy(2, -2));
    EXPECT_FALSE(edit.MoveBy(0, -1));
    EXPECT_FALSE(edit.MoveBy(2, 1));
    EXPECT_EQ(faces(), (std::vector<std::wstring>{L"DejaVu Serif", L"Unsure Face", L"DejaVu Sans Bold"}));
    EXPECT_TRUE(edit.Delete(1));
    EXPECT_FALSE(edit.Delete(5));
    EXPECT_EQ(faces(), (std::vector<std::wstring>{L"DejaVu Serif", L"DejaVu Sans Bold"}));
    edit.Clear();
    EXPECT_TRUE(faces().empty());

    // A font the map did not hold gets its entry with the first substitute.
    FontMapEdit fresh(map, L"New Face");
    EXPECT_EQ(map.GetMapFullFace(L"New Face"), nullptr);
    ASSERT_TRUE(fresh.Add(L"DejaVu Sans"));
    ASSERT_NE(map.GetMapFullFace(L"New Face"), nullptr);
}

TEST(WebSiteManagerFontRows, SubstitutesForOneFontOrTheTickedOnes)
{
    // As the program runs: the document's text lives in its own story root.
    DocumentStoryRoot::Install();
    FontSite site;
    KendrelDoc::SetStoryRootMaker(nullptr);
    ASSERT_EQ(site.secondPage->GetStory(0)->GetRoot(), site.doc.GetStoryRoot());
    WebSiteManagerFontRows rows;
    rows.Populate(site.doc, {SiteTreeItemKey::kAllPages, 0});
    const size_t missing = 2, master = 1;
    ASSERT_EQ(rows.Row(missing).fullName, L"No Such Face Here Semibold Italic");

    // One font: the document takes the edited copy.
    OCFontMap copy(site.doc.GetFontMap());
    FontMapEdit(copy, rows.Row(missing).fullName).Add(L"DejaVu Serif");
    site.doc.SetModifiedFlag(false);
    rows.ReplaceFontMap(site.doc, copy);
    EXPECT_TRUE(site.doc.IsModified());
    EXPECT_EQ(rows.Row(missing).substitutions, L"DejaVu Serif");
    // The missing face's text is laid out again in the substitute, in its own style.
    const Story::CFont* serif = Story::CFontCatalog::Shared().Get(L"DejaVu Serif", true, true);
    ASSERT_NE(serif, nullptr);
    ASSERT_NE(site.secondPage->GetColumn(0), nullptr);
    const auto& lines = site.secondPage->GetColumn(0)->GetLines();
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].runs[0].font->GetPath(), serif->GetPath());

    // Ticked fonts: only those the map substitutes already gain the new ones.
    rows.SetChecked(missing, true);
    rows.SetChecked(master, true);
    EXPECT_EQ(rows.TickedNames(), (std::vector<std::wstring>{L"Master Only Face", L"No Such Face Here Semibold Italic"}));
    EXPECT_EQ(rows.AddSubstitutesToTicked(site.doc, {{L"DejaVu Serif", 0}, {L"DejaVu Sans", 0}}), 1);
    EXPECT_EQ(rows.Row(missing).substitutions, L"DejaVu Serif, DejaVu Sans");
    EXPECT_EQ(rows.Row(master).substitutions, L"");
    EXPECT_EQ(site.doc.GetFontMap().GetMapFullFace(L"Master Only Face"), nullptr);
}

TEST(FontMapFile, SubstitutionsAreSavedAndLoadedAgain)
{
    vt::test::TempDir dir;
    OCFontMap map;
    map.SetMapping({L"Old Face Bold", {{L"DejaVu Sans Bold", 0}, {L"Unsure Face", 1}}});
    const std::filesystem::path file = dir.Path() / "maps" / "site.ofm";
    ASSERT_TRUE(FontMapFile::Save(file, map));
    OCFontMap read;
    read.SetMapping({L"Something Else", {}});
    ASSERT_TRUE(FontMapFile::Load(file, read));
    EXPECT_EQ(read, map);

    // Files that are no map leave the map as it was.
    vt::test::WriteFileBytes(dir.Path() / "empty.ofm", "");
    vt::test::WriteFileBytes(dir.Path() / "text.ofm", "not an archive");
    for (const char* name : {"empty.ofm", "text.ofm", "missing.ofm"}) {
        OCFontMap kept(map);
        EXPECT_FALSE(FontMapFile::Load(dir.Path() / name, kept)) << name;
        EXPECT_EQ(kept, map) << name;
    }
    // A folder that cannot be made: no file is left behind.
    vt::test::WriteFileBytes(dir.Path() / "plain", "a file");
    EXPECT_FALSE(FontMapFile::Save(dir.Path() / "plain" / "site.ofm", map));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "plain" / "site.ofm"));
}
