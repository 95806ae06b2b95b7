// Which tab a start number opens, and a tab table that names each template once.
#include "app/sitemanager/SiteManagerTabs.h"

#include <gtest/gtest.h>

#include <set>

TEST(SiteManagerTabs, StartNumbersChooseTheirTabOrTheFirst)
{
    const int shown[] = {10753, 10754};
    const struct {
        int start;
        int last;
        int index;
    } cases[] = {
        {0, 10814, 0},  {1, 10814, 1},  {-1, 10814, 0}, // nothing shown yet: the first entry
        {-1, 10754, 1}, {18, 10754, 0},                 // 18 names no tab
        {12, 10754, 0}, {99, 10753, 0},                 // a tab not shown, a number outside the table
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiteManagerTabs::IndexForStart(shown, c.start, c.last), c.index)
            << "start " << c.start << " last " << c.last;
}

TEST(SiteManagerTabs, EveryTabHasItsOwnTemplateAndStartAndAGroupThatExists)
{
    std::set<int> templates, starts;
    for (const SiteManagerTab& tab : SiteManagerTabs::All()) {
        EXPECT_TRUE(templates.insert(tab.templateId).second) << tab.templateId;
        EXPECT_TRUE(starts.insert(tab.start).second) << tab.start;
        if (tab.group != 0) {
            EXPECT_NE(SiteManagerTabs::ByTemplate(tab.group), nullptr);
        }
    }
    EXPECT_EQ(SiteManagerTabs::All().size(), 20u);
    EXPECT_EQ(starts.count(18), 0u);
}
