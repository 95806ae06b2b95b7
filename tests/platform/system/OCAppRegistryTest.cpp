#include "platform/system/OCAppRegistry.h"

#include "platform/common/OCAppPaths.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(OCAppRegistry, TreesLiveWhereTheUserAndInstallationKeepThem)
{
    OCAppRegistry& app = OCAppRegistry::Instance();
    ASSERT_TRUE(app.InitInstance(L"Software\\Tallowick", L"Software\\Tallowick\\Common", L"Veltora", L"1.0", L"Misc"));
    EXPECT_EQ(app.GetRegistryName(0), L"Software\\Tallowick\\Veltora\\1.0");
    EXPECT_EQ(app.GetRegistryName(2), L"Software\\Tallowick\\Veltora\\1.0");
    EXPECT_EQ(app.GetMiscSection(), L"Misc");
    EXPECT_EQ(app.GetRegistry(3), nullptr);
    EXPECT_EQ(app.GetRegistryName(7), L"");

    ASSERT_TRUE(app.Set(L"Directories", L"vtp", L"/home/u/Sites/"));
    EXPECT_EQ(app.GetString(L"Directories", L"vtp"), L"/home/u/Sites/");
    EXPECT_TRUE(fs::exists(OCAppPaths::GetSettingsFolder() / "settings.conf"));
    ASSERT_NE(app.GetRegistry(1), nullptr);
    EXPECT_TRUE(app.GetRegistry(1)->Set(L"Shared", L"X", 1));
    EXPECT_TRUE(fs::exists(OCAppPaths::GetConfigHome() / "Tallowick/Common/settings.conf"));

    // The installation's values are shipped data, read-only.
    OCRegistry* install = app.GetRegistry(2);
    ASSERT_NE(install, nullptr);
    EXPECT_TRUE(install->IsReadOnly());
    EXPECT_EQ(install->GetString(L"Install", L"Target"), (OCAppPaths::GetDataFolder() / "").wstring());
    EXPECT_EQ(install->GetInt(L"Misc", L"SmartObjectType", -1), 1);
    EXPECT_FALSE(install->Set(L"Misc", L"SmartObjectType", 2));
    ASSERT_NE(app.GetRegistry(5), nullptr);
    EXPECT_TRUE(app.GetRegistry(5)->IsReadOnly());
}

TEST(OCAppRegistry, RefusesNamesThatLeaveTheSettingsFolder)
{
    OCAppRegistry& app = OCAppRegistry::Instance();
    ASSERT_TRUE(app.InitInstance(L"Software\\Tallowick", L"Software\\Tallowick\\Common", L"Veltora", L"1.0", L"Misc"));
    OCRegistry* before = app.GetRegistry(0);
    EXPECT_FALSE(app.InitInstance(L"Software\\..", L"Software\\x\\Common", L"Veltora", L"1.0", L"Misc"));
    EXPECT_FALSE(app.InitInstance(L"Software\\A", L"Software\\A\\Common", L"../../etc", L"1.0", L"Misc"));
    EXPECT_FALSE(app.InitInstance(L"Software", L"Software\\A\\Common", L"P", L"1.0", L"Misc"));
    EXPECT_EQ(app.GetRegistry(0), before);
}
