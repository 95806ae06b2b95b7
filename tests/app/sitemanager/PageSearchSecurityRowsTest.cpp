// The Search and Security tabs' rows: filled from the pages, footer edits
// of ticked rows, and one undo step per visit.
#include "../../commands/SameSaved.h"

#include "app/sitemanager/WebManagerBackgroundRows.h"
#include "app/sitemanager/WebPageManagerRedirectRows.h"
#include "attributes/Hyperlink.h"
#include "app/sitemanager/WebPageManagerSearchEngRows.h"
#include "app/sitemanager/WebPageManagerSearchRows.h"
#include "app/sitemanager/WebPageManagerSecurityRows.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "platform/graphics/CColour.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

WebPageProperties& PageOf(CmdDoc& d, int index) { return d.doc.GetSpread(index)->GetWebPageProperties(); }

} // namespace

TEST(WebPageManagerSearchRows, LanguageCodesAreMatchedByPrefixAndOnlySuggestedCodesAreTaken)
{
    const struct {
        const wchar_t* text;
        int index;
    } cases[] = {{L"en", 0}, {L"EN-US", 1}, {L"fr-c", 9}, {L"de", 11}, {L"pt", -1}, {L"en-gb,fr", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(WebPageManagerSearchRows::FindCode(c.text), c.index) << std::string(c.text, c.text + 2);

    CmdDoc d(2);
    PageOf(d, 1).SetWebLanguage(L"en");
    WebPageManagerSearchRows rows;
    rows.Populate(d.doc, {}, false);
    EXPECT_EQ(rows.GetRows()[1].languageIndex, 0);
    EXPECT_EQ(rows.GetRows()[1].language, L"en") << "shown as the page has it";
    EXPECT_FALSE(rows.SetLanguage(1, 99));
    EXPECT_FALSE(rows.SetLanguageOfTicked(-1));
    EXPECT_EQ(rows.Apply(d.doc), 0) << "nothing taken, nothing written";
    EXPECT_TRUE(rows.SetLanguage(1, 3));
    EXPECT_EQ(rows.Apply(d.doc), 1);
    EXPECT_EQ(PageOf(d, 1).GetWebLanguage(), L"en-au");
}

TEST(WebPageManagerSearchRows, TheIncludeCheckWritesTheRowsTextsWithItInOneUndoStep)
{
    CmdDoc d(3);
    PageOf(d, 0).SetDescription(L"Home of the shop");
    PageOf(d, 0).SetSearchWords(L"shop");
    WebPageManagerSearchRows rows;
    rows.Populate(d.doc, {1, 2}, false);
    EXPECT_EQ(rows.GetRows()[0].description, L"Home of the shop");
    EXPECT_TRUE(rows.GetRows()[0].includeSiteKeywords);
    EXPECT_EQ(rows.Apply(d.doc), 0);

    const std::string before = d.Saved();
    rows.SetInclude(0, false);
    rows.SetKeywordsOfTicked(L"cakes, bread");
    EXPECT_EQ(rows.Apply(d.doc), 3);
    EXPECT_FALSE(PageOf(d, 0).GetIncludeSiteKeywords());
    EXPECT_EQ(PageOf(d, 0).GetDescription(), L"Home of the shop") << "written with the check, unchanged";
    EXPECT_EQ(PageOf(d, 1).GetSearchWords(), L"cakes, bread");
    EXPECT_EQ(PageOf(d, 2).GetSearchWords(), L"cakes, bread");
    EXPECT_EQ(PageOf(d, 0).GetSearchWords(), L"shop") << "not ticked";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    EXPECT_EQ(rows.Apply(d.doc), 0) << "applied marks are cleared";
}

TEST(WebPageManagerSecurityRows, ProtectingGroupsAndUnprotectingAreOneStepEach)
{
    CmdDoc d(3);
    PageOf(d, 2).SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(true, L"Staff", L"g7", "k"));
    WebPageManagerSecurityRows rows;
    rows.Populate(d.doc, {0, 1}, false);
    const auto& r = rows.GetRows();
    EXPECT_FALSE(r[0].attributes.IsProtected());
    EXPECT_EQ(r[0].GroupText(), L"None");
    EXPECT_EQ(r[2].GroupText(), L"Staff");
    EXPECT_TRUE(rows.AnyProtected());

    EXPECT_FALSE(rows.SetGroup(0, L"g1", L"Members", "d")) << "an unprotected row takes no group";
    rows.SetProtected(0, true);
    rows.SetGroupOfTicked(L"g1", L"Members", "d");
    EXPECT_EQ(r[0].GroupText(), L"Members");
    EXPECT_EQ(r[1].GroupText(), L"None") << "ticked but not protected";
    EXPECT_TRUE(rows.SetGroup(0, L"", L"", "")) << "no group chosen";
    EXPECT_EQ(r[0].GroupText(), L"Members") << "keeps the row's group";
    rows.SetProtected(2, false);

    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 2);
    const SpreadSecurityAttributes* first = PageOf(d, 0).GetSecurityAttributes();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsEqual(SpreadSecurityAttributes(true, L"Members", L"g1", "d")));
    EXPECT_EQ(PageOf(d, 2).GetSecurityAttributes(), nullptr) << "unprotecting drops the settings";
    const std::string after = d.Saved();
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_NE(PageOf(d, 2).GetSecurityAttributes(), nullptr);
    EXPECT_EQ(PageOf(d, 2).GetSecurityAttributes()->GetName(), L"Staff");
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after));

    rows.SetProtected(1, true); // protected without a group: written, group empty
    rows.SetProtected(0, true); // unchanged
    EXPECT_EQ(rows.Apply(d.doc), 1);
    ASSERT_NE(PageOf(d, 1).GetSecurityAttributes(), nullptr);
    EXPECT_TRUE(PageOf(d, 1).GetSecurityAttributes()->GetHash().empty());
}

TEST(WebPageManagerSearchEngRows, APageThatDoesNotOverrideShowsTheSitesSettingsFixed)
{
    CmdDoc d(2);
    SiteSettings& site = d.doc.GetSiteSettings();
    site.searchEngineFlags = 0x4 | 0x10 | 0x20; // robots file, index, follow; no sitemap
    site.sitemapFrequency = 2;
    WebPageManagerSearchEngRows rows;
    using R = WebPageManagerSearchEngRows;
    rows.Populate(d.doc, {0, 1}, false);
    EXPECT_EQ(rows.GetRows()[1].frequency, 2) << "the site's value";
    EXPECT_TRUE(rows.GetCheck(1, R::kFollow));
    for (int column = R::kTags; column <= R::kPriority; ++column)
        EXPECT_FALSE(rows.IsEnabled(1, column)) << column;
    EXPECT_FALSE(rows.SetCheck(1, R::kTags, true));

    ASSERT_TRUE(rows.SetCheck(1, R::kOverride, true));
    EXPECT_TRUE(rows.IsEnabled(1, R::kTags));
    EXPECT_TRUE(rows.IsEnabled(1, R::kIndex)) << "the site writes a robots file";
    EXPECT_FALSE(rows.IsEnabled(1, R::kFollow)) << "never without the meta tag";
    EXPECT_FALSE(rows.IsEnabled(1, R::kModified)) << "no sitemap file";
    rows.SetSitemap(true);
    EXPECT_TRUE(rows.IsEnabled(1, R::kModified));
    EXPECT_FALSE(rows.IsEnabled(1, R::kFrequency)) << "until its check is set";
    ASSERT_TRUE(rows.SetCheck(1, R::kShowFrequency, true));
    EXPECT_TRUE(rows.SetFrequency(1, 6));
    EXPECT_FALSE(rows.SetFrequency(1, 7)) << "no such entry";
    ASSERT_TRUE(rows.SetCheck(1, R::kIndex, false));
    EXPECT_FALSE(rows.IsEnabled(1, R::kFrequency)) << "a page left out of indexing gives the sitemap nothing";

    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 2) << "the page, then the site's sitemap switch";
    const WebPageProperties& page = PageOf(d, 1);
    EXPECT_EQ(page.GetSearchEngineFlags(), 0x1u | 0x4 | 0x8 | 0x20 | 0x80) << "with the site's file bits";
    EXPECT_EQ(page.GetSitemapFrequency(), 6);
    EXPECT_EQ(site.searchEngineFlags, 0x4 | 0x8 | 0x10 | 0x20);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));

    WebPageManagerSearchEngRows again;
    again.Populate(d.doc, {}, false);
    again.SetSitemap(true);
    EXPECT_EQ(again.Apply(d.doc), 1) << "the switch alone: one site command, no page command";
    EXPECT_EQ(PageOf(d, 1).GetSearchEngineFlags(), 496u);
}

TEST(WebManagerBackgroundRows, TypesColoursAndOneStepForPagesAndMasters)
{
    CmdDoc d(2);
    for (bool masters : {false, true}) {
        SCOPED_TRACE(masters ? "masters" : "pages");
        WebManagerBackgroundRows rows(masters);
        rows.Populate(d.doc, {0}, false);
        ASSERT_EQ(rows.GetRows().size(), masters ? 1u : 2u);
        EXPECT_EQ(rows.TypeText(0), L"Site appearance");
        EXPECT_EQ(rows.TypeChoices(0).size(), masters ? 2u : 3u);
        EXPECT_FALSE(rows.SetColour(0, false, 0x0000FF)) << "the site's background is fixed here";
        EXPECT_FALSE(rows.SetType(0, masters ? 2 : 3));

        ASSERT_TRUE(rows.SetTypeOfTicked(masters ? 1 : 2)); // Page
        EXPECT_EQ(rows.TypeText(0), L"Page");
        EXPECT_TRUE(rows.SetColour(0, false, 0x0000FF));
        EXPECT_TRUE(rows.SetColour(0, true, std::nullopt));

        Spread* spread = masters ? d.doc.GetMasterSpread(0) : d.doc.GetSpread(0);
        const std::string before = d.Saved();
        EXPECT_EQ(rows.Apply(d.doc), 1);
        const auto* written = dynamic_cast<const WebBackgroundInfo*>(spread->GetWebPageProperties().GetBackground());
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->GetBackgroundType(), WebBackgroundInfo::kOwn);
        ASSERT_NE(written->GetBackgroundColour(), nullptr);
        EXPECT_EQ(written->GetBackgroundColour()->GetRGB(), 0x0000FFu);
        EXPECT_EQ(written->GetPageColour(), nullptr);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
        EXPECT_EQ(rows.Apply(d.doc), 0) << "applied marks are cleared";
    }
    WebManagerBackgroundRows pages;
    pages.Populate(d.doc, {}, false);
    EXPECT_EQ(pages.TypeChoices(1)[1], L"Master page") << "the page shows a master";
}

TEST(WebPageManagerRedirectRows, NumbersClampInRowsAreRefusedFromTheFooterAndTheWholeRedirectIsWritten)
{
    CmdDoc d(3);
    WebPageManagerRedirectRows rows;
    using R = WebPageManagerRedirectRows;
    rows.Populate(d.doc, {1, 2}, false);
    const auto& r = rows.GetRows();
    EXPECT_EQ(r[1].linkText, L"No Hyperlink");
    EXPECT_EQ(r[1].delay, 10);
    EXPECT_EQ(r[1].width, 400);
    EXPECT_FALSE(rows.IsEnabled(1, R::kDelay)) << "no link, nothing to delay";
    EXPECT_FALSE(rows.SetNumber(1, R::kDelay, L"5"));

    Hyperlink link;
    link.SetURL(L"https://example.org/");
    rows.SetLinkOfTicked(d.doc, &link);
    EXPECT_NE(r[1].link.get(), r[2].link.get()) << "each page its own copy";
    EXPECT_NE(r[1].linkText, L"No Hyperlink");
    EXPECT_FALSE(rows.IsEnabled(1, R::kWidth)) << "the screen size waits for a size condition";
    EXPECT_TRUE(rows.SetCondition(1, 3));
    EXPECT_TRUE(rows.IsEnabled(1, R::kWidth));
    const struct {
        int column;
        const wchar_t* text;
        bool accepted;
        int32_t stored;
    } typed[] = {{R::kDelay, L"-5", true, 0}, {R::kDelay, L"2000", true, 1000}, {R::kDelay, L"soon", false, 1000},
                 {R::kWidth, L"9", true, 10},  {R::kHeight, L"6000", true, 5000}};
    for (const auto& t : typed) {
        EXPECT_EQ(rows.SetNumber(1, t.column, t.text), t.accepted) << t.column;
        const int32_t value = t.column == R::kDelay ? r[1].delay : t.column == R::kWidth ? r[1].width : r[1].height;
        EXPECT_EQ(value, t.stored) << t.column;
    }
    EXPECT_FALSE(rows.SetNumberOfTicked(R::kDelay, L"1001")) << "the footer does not clamp";
    EXPECT_FALSE(rows.SetNumberOfTicked(R::kWidth, L"9"));
    EXPECT_TRUE(rows.SetNumberOfTicked(R::kDelay, L"3"));

    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 2);
    const WebPageProperties& page = PageOf(d, 1);
    ASSERT_NE(page.GetRedirectLink(), nullptr);
    EXPECT_EQ(page.GetRedirectLink()->GetURL(), L"https://example.org/");
    EXPECT_EQ(page.GetRedirectInterval(), 3);
    EXPECT_EQ(page.GetRedirectCondition(), 3);
    EXPECT_EQ(page.GetRedirectScreenHeight(), 5000);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Redo());

    WebPageManagerRedirectRows again;
    again.Populate(d.doc, {}, false);
    again.SetLink(d.doc, 1, nullptr);
    EXPECT_EQ(again.GetRows()[1].linkText, L"No Hyperlink");
    EXPECT_EQ(again.Apply(d.doc), 1);
    EXPECT_EQ(PageOf(d, 1).GetRedirectLink(), nullptr) << "the page no longer redirects";
}
