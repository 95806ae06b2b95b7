// The Site Checker tab's rows: the problems a scan finds (broken page and
// anchor links, missing files, missing fonts) by page and category, and
// the links fixed one by one or all ticked at once, each one undo step.
#include "FontSite.h"

#include "app/sitemanager/WebSiteManagerCheckerRows.h"
#include "attributes/Hyperlink.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/resources/FileResource.h"

#include <gtest/gtest.h>

#include <algorithm>

using vt::test::FontSite;
using Checker = WebSiteManagerCheckerRows;

namespace {

// The font site (one font missing) with links: a shape to page 9, one to
// an anchor nobody has, one to an anchor that exists, a word to page 7, and
// a shape linked to a file that is gone.
struct BrokenSite : FontSite {
    BrokenSite()
    {
        toNowhere = Linked(0, [](Hyperlink& link) { link.SetPage(9); });
        toMissingAnchor = Linked(0, [](Hyperlink& link) { link.SetAnchorOnPage(0, L"nowhere"); });
        DrawObject* target = AddShape(1, CRect(9000, 9000, 16200, 16200));
        target->SetAnchorName(L"here");
        toAnchor = Linked(1, [](Hyperlink& link) { link.SetAnchorOnPage(1, L"here"); });
        Kernel::CPtr<FileResource> gone(new FileResource);
        gone->SetFileName(L"/no/such/folder/Gone.pdf");
        Linked(1, [&](Hyperlink& link) { link.SetFile(gone.get(), L""); });
        Hyperlink page;
        page.SetPage(7);
        Kernel::CPtr<HyperLinkAttProxy> att(new HyperLinkAttProxy(&page));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        secondPage->GetStory(0)->ApplyDelta(0, 3, delta);
    }
    template <class Set>
    DrawObject* Linked(int page, Set set)
    {
        DrawObject* shape = AddShape(page, CRect(0, 0, 7200, 7200));
        Hyperlink link;
        set(link);
        shape->SetHyperlink(&link);
        return shape;
    }
    bool TextLinked() const
    {
        const auto atts = secondPage->GetStory(0)->GetGlyphAtts(1);
        const auto* att = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                               : nullptr;
        return att && att->HasLink();
    }
    DrawObject *toNowhere, *toMissingAnchor, *toAnchor;
};

std::vector<int> Types(const Checker& rows)
{
    std::vector<int> types;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        types.push_back(rows.Row(i).type);
    return types;
}

} // namespace

TEST(WebSiteManagerCheckerRows, AScanFindsBrokenLinksMissingFilesAndFonts)
{
    BrokenSite site;
    Checker rows;
    rows.Scan(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    rows.Sort(Checker::kProblemCol, true);
    using Problem = SiteCheckerRow;
    const std::vector<int> types = Types(rows);
    EXPECT_EQ(std::count(types.begin(), types.end(), Problem::kBrokenLink), 3);
    EXPECT_EQ(std::count(types.begin(), types.end(), Problem::kMissingResource), 1);
    // The faces no system has are missing; an installed one is not.
    std::vector<std::wstring> fontProblems;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        if (rows.Row(i).type == Problem::kMissingFont)
            fontProblems.push_back(rows.Row(i).problem);
    EXPECT_NE(std::find(fontProblems.begin(), fontProblems.end(),
                        L"The font No Such Face Here Semibold Italic is not installed."),
              fontProblems.end());
    for (const std::wstring& text : fontProblems)
        EXPECT_EQ(text.find(L"DejaVu Sans"), std::wstring::npos);
    for (size_t i = 0; i < rows.GetRowCount(); ++i) {
        const Problem& row = rows.Row(i);
        EXPECT_EQ(Checker::FixText(row), row.type == Problem::kBrokenLink ? L"Fix" : L"Hint") << i;
        EXPECT_EQ(Checker::StatusText(row), L"Active");
        EXPECT_FALSE(row.hint.empty());
        EXPECT_EQ(row.link.object == site.toAnchor, false) << "a link to an anchor that exists is fine";
    }

    const struct {
        int category;
        SiteTreeItemKey page;
        size_t count;
    } filters[] = {
        {Problem::kTextFormatting, {SiteTreeItemKey::kAllPages, 0}, fontProblems.size()},
        {Problem::kNavigation, {SiteTreeItemKey::kPage, 0}, 2},        // two shapes
        {Problem::kNavigation, {SiteTreeItemKey::kPage, 1}, 2},        // the word and the file
        {Problem::kForms, {SiteTreeItemKey::kAllPages, 0}, 0},
    };
    for (const auto& f : filters) {
        rows.SetCategory(site.doc, f.category);
        rows.ApplyFilter(site.doc, f.page);
        EXPECT_EQ(rows.GetRowCount(), f.count) << f.category << " " << f.page.value;
    }
}

TEST(WebSiteManagerCheckerRows, BrokenLinksAreFixedAsOneUndoStep)
{
    BrokenSite site;
    Checker rows;
    rows.Scan(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    rows.SetCategory(site.doc, SiteCheckerRow::kNavigation);
    const int steps = site.Stack().GetSize();

    size_t file = 0, nowhere = 0;
    for (size_t i = 0; i < rows.GetRowCount(); ++i) {
        if (rows.Row(i).type == SiteCheckerRow::kMissingResource)
            file = i;
        if (rows.Row(i).link.object == site.toNowhere)
            nowhere = i;
    }
    EXPECT_FALSE(rows.Fix(site.doc, file)); // a hint only
    ASSERT_TRUE(rows.Fix(site.doc, nowhere));
    EXPECT_EQ(Checker::StatusText(rows.Row(nowhere)), L"Fixed");
    EXPECT_TRUE(!site.toNowhere->GetHyperlink() || site.toNowhere->GetHyperlink()->GetType() == Hyperlink::kNone);
    EXPECT_FALSE(rows.Fix(site.doc, nowhere)); // once
    EXPECT_EQ(site.Stack().GetSize(), steps + 1);

    // Every ticked fixable row at once; the hint rows are passed over.
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        rows.SetChecked(i, true);
    EXPECT_EQ(rows.FixTicked(site.doc), 2);
    EXPECT_EQ(site.Stack().GetSize(), steps + 2);
    EXPECT_FALSE(site.TextLinked());
    EXPECT_TRUE(!site.toMissingAnchor->GetHyperlink() ||
                site.toMissingAnchor->GetHyperlink()->GetType() == Hyperlink::kNone);
    EXPECT_EQ(site.toAnchor->GetHyperlink()->GetType(), Hyperlink::kAnchor);
    EXPECT_EQ(rows.FixTicked(site.doc), 0);

    site.Stack().Undo();
    EXPECT_TRUE(site.TextLinked());
    rows.Scan(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    EXPECT_EQ(rows.GetRowCount(), 3u) << "two links broken again, and the missing file";
}
