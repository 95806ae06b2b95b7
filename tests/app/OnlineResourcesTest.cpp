#include "app/OnlineResources.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(OnlineResources, EntriesComeFromTheInstallationInKeyOrderAndMapToTheirCommands)
{
    vt::test::TempDir dir;
    OCRegistry installation(L"Install", {dir / "installation.conf"}, false);
    OnlineResources resources;
    resources.Load(installation);
    EXPECT_TRUE(resources.GetEntries().empty());
    EXPECT_EQ(resources.ForCommand(OnlineResources::kFirstCommand), nullptr) << "no entries: the range does nothing";

    installation.Set(L"WebSites\\b-forum", L"HINT", L"Forum");
    installation.Set(L"WebSites\\b-forum", L"URL", L"https://forum.example.org/");
    installation.Set(L"WebSites\\a-tutorials", L"HINT", L"Tutorials");
    installation.Set(L"WebSites\\a-tutorials", L"WEBSPACE", 2);
    resources.Load(installation);
    ASSERT_EQ(resources.GetEntries().size(), 2u);
    const OnlineResource* second = resources.ForCommand(34501);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->hint, L"Forum");
    EXPECT_EQ(second->url, L"https://forum.example.org/");
    EXPECT_EQ(resources.ForCommand(34500)->webSpace, 2);
    EXPECT_EQ(resources.ForCommand(34502), nullptr);
    EXPECT_EQ(resources.ForCommand(34499), nullptr);
}

TEST(OnlineResources, TheStartupWizardIsUsedUnlessTurnedOff)
{
    vt::test::TempDir dir;
    OCRegistry user(L"User", {dir / "user.conf"}, false);
    EXPECT_TRUE(OnlineResources::GetUseStartupWizard(&user));
    OnlineResources::SetUseStartupWizard(&user, false);
    EXPECT_FALSE(OnlineResources::GetUseStartupWizard(&user));
}
