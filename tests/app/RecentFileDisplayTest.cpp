#include "app/RecentFileDisplay.h"

#include <gtest/gtest.h>

TEST(RecentFileDisplay, TheCurrentFolderShowsTitlesOthersAreShortened)
{
    EXPECT_EQ(RecentFileDisplayName(L"/srv/sites/home.vtp", L"/srv/sites/", 30, true), L"home");
    EXPECT_EQ(RecentFileDisplayName(L"/srv/Sites/home.vtp", L"/srv/sites/", 30, true), L"/srv/Sites/home")
        << "folders differ in case on Linux";
    const std::wstring deep = L"/home/ann/Documents/Work/Sites/Shop/home.vtp";
    EXPECT_EQ(RecentFileDisplayName(deep, L"/tmp/", 30, true), L"/home/.../Work/Sites/Shop/home");
    EXPECT_EQ(RecentFileDisplayName(deep, L"/tmp/", 25, true), L"/home/.../Sites/Shop/home");
    EXPECT_EQ(RecentFileDisplayName(deep, L"/tmp/", 12, true), L"home") << "no room for the first folder";
    EXPECT_EQ(RecentFileDisplayName(L"/a/averyveryverylongname.vtp", L"/tmp/", 5, false), L"");
    EXPECT_EQ(RecentFileDisplayName(L"/a/averyveryverylongname.vtp", L"/tmp/", 5, true), L"averyveryverylongname");
    EXPECT_EQ(RecentFileDisplayName(deep, L"/tmp/", -1, true), deep) << "never abbreviated";
    EXPECT_EQ(RecentFileDisplayName(L"/s/home.vtp", L"/tmp/", 30, true, false), L"/s/home.vtp");
}

TEST(RecentFileDisplay, MenuNumbersRunFromOneToFifteenThenRoundAgain)
{
    const struct {
        int n;
        const wchar_t* prefix;
    } cases[] = {{1, L"&1 "}, {9, L"&9 "}, {10, L"1&0 "}, {11, L"11 "}, {15, L"15 "}, {16, L"&0 "}, {17, L"&1 "}};
    for (const auto& c : cases)
        EXPECT_EQ(RecentFileMenuPrefix(c.n), c.prefix) << c.n;
}
