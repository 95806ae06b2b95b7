// The page-number edit of the status bar: page names offered for
// completion and what a typed text goes to.
#include "ViewTestSupport.h"

#include "view/PageNumberEntry.h"

#include <gtest/gtest.h>

using vt::test::ViewDoc;

TEST(PageNumberEntry, NamedPagesGiveTheirNumbersAndALaterPageTakesASharedName)
{
    ViewDoc d(4);
    ASSERT_EQ(d.doc.GetPageCount(), 4);
    d.doc.GetSpreadFromModel(0)->SetSitePageName(L"Home");
    d.doc.GetSpreadFromModel(2)->SetSitePageName(L"Contact");
    d.doc.GetSpreadFromModel(3)->SetSitePageName(L"Home");
    const PageNumberEntry::Completions names = PageNumberEntry::NamedPages(d.doc);
    const PageNumberEntry::Completions expected = {{L"Home", 4}, {L"Contact", 3}};
    EXPECT_EQ(names, expected) << "the unnamed second page offers nothing";
}

TEST(PageNumberEntry, TypedTextGoesToTheNamedOrNumberedPageOrNowhere)
{
    const PageNumberEntry::Completions names = {{L"Home", 1}, {L"About Us", 3}, {L"2", 5}};
    const struct {
        const wchar_t* typed;
        int page;
    } cases[] = {
        {L"about us", 3},   // names ignore case
        {L"  Home ", 1},    // and the spaces round them
        {L"4", 4},          // a number in range
        {L"2", 5},          // a page named like a number wins over the number
        {L"0", 0},          {L"7", 0},         {L"-1", 0}, // out of range
        {L"Hom", 0},        // only whole names
        {L"3rd", 0},        {L"", 0},          {L"99999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageNumberEntry::PageOf(c.typed, names, 6), c.page) << std::string(c.typed, c.typed + wcslen(c.typed));
}
