// The Text tab's rows: each story under the page its text lies on, with
// its text's start, its faces and its size; sizes typed for a row or for
// the ticked rows, refused ones leaving no undo step.
#include "FontSite.h"

#include "app/sitemanager/WebSiteManagerTextRows.h"

#include <gtest/gtest.h>

using vt::test::FontSite;

TEST(WebSiteManagerTextRows, StoriesByPageWithPreviewFacesAndSize)
{
    FontSite site;
    WebSiteManagerTextRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    ASSERT_EQ(rows.GetRowCount(), 4u);
    // In the picker's order: the pasteboard, the master, then the pages.
    EXPECT_EQ(rows.Row(0).pageText, L"Pasteboard");
    EXPECT_EQ(rows.Row(1).location, (SiteTreeItemKey{SiteTreeItemKey::kMaster, 0}));
    EXPECT_EQ(rows.Row(2).preview, L"first page");
    EXPECT_EQ(rows.Row(2).typefaces, L"DejaVu Sans");
    EXPECT_EQ(rows.Row(3).typefaces, L"?No Such Face Here");
    EXPECT_DOUBLE_EQ(rows.Row(2).size, 12.0);
    EXPECT_EQ(WebSiteManagerTextRows::SizeText(rows.Row(2).size), L"12.0 pt");

    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPasteboard, 0});
    ASSERT_EQ(rows.GetRowCount(), 1u);
    EXPECT_EQ(rows.Row(0).preview, L"words");
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 1});
    ASSERT_EQ(rows.GetRowCount(), 1u);
    EXPECT_EQ(rows.Row(0).story, site.secondPage->GetStory(0));

    // Two paragraphs: a pilcrow between them; long text is cut at 80.
    Frame* two = site.AddFrame(0, CRect(0, 40000, 72000, 70000), L"one\ntwo");
    EXPECT_EQ(WebSiteManagerTextRows::Preview(*two->GetStory(0)), L"one\u00B6two");
    Frame* longText = site.AddFrame(0, CRect(0, 80000, 72000, 110000), std::wstring(100, L'x'));
    EXPECT_EQ(WebSiteManagerTextRows::Preview(*longText->GetStory(0)).size(), 80u);
}

TEST(WebSiteManagerTextRows, TypedSizesAreBoundedAndUndoable)
{
    FontSite site;
    WebSiteManagerTextRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kPage, 0});
    ASSERT_EQ(rows.GetRowCount(), 1u);
    const int steps = site.Stack().GetSize();
    const struct {
        const wchar_t* typed;
        bool accepted;
        double size;
    } cases[] = {
        {L"300", true, 250.0}, {L"3", true, 5.0}, {L"0.5", false, 5.0}, {L"", false, 5.0},
        {L"12.34 pt", true, 12.3}, {L"abc", false, 12.3},
    };
    for (const auto& c : cases) {
        const int stepsBefore = site.Stack().GetSize();
        EXPECT_EQ(rows.SetSize(site.doc, 0, c.typed), c.accepted) << c.typed;
        EXPECT_DOUBLE_EQ(rows.Row(0).size, c.size) << c.typed;
        EXPECT_DOUBLE_EQ(WebSiteManagerTextRows::SizeOf(*rows.Row(0).story), c.size) << c.typed;
        // A refused size leaves no step (the stack may merge repeated
        // changes of one story's size into one).
        if (!c.accepted) {
            EXPECT_EQ(site.Stack().GetSize(), stepsBefore) << c.typed;
        }
    }
    EXPECT_GT(site.Stack().GetSize(), steps);

    // From the footer, every ticked row at once; its bounds are looser below.
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kAllPages, 0});
    rows.SetChecked(2, true);
    rows.SetChecked(3, true);
    const int before = site.Stack().GetSize();
    EXPECT_FALSE(rows.SetSizeOfTicked(site.doc, L"4.9"));
    EXPECT_FALSE(rows.SetSizeOfTicked(site.doc, L"300"));
    EXPECT_EQ(site.Stack().GetSize(), before);
    EXPECT_TRUE(rows.SetSizeOfTicked(site.doc, L"4.92"));
    EXPECT_EQ(site.Stack().GetSize(), before + 1);
    EXPECT_DOUBLE_EQ(rows.Row(2).size, 4.9);
    EXPECT_DOUBLE_EQ(rows.Row(3).size, 4.9);
    EXPECT_DOUBLE_EQ(rows.Row(1).size, 12.0); // not ticked
    site.Stack().Undo();
    EXPECT_DOUBLE_EQ(WebSiteManagerTextRows::SizeOf(*rows.Row(3).story), 12.0);
}
