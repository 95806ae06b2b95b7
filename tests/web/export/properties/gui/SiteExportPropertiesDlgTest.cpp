#include "web/export/properties/gui/SiteExportPropertiesDlg.h"

#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

TEST(SiteExportPropertiesDlgTest, EachFieldComesBackAsItWasGiven)
{
    SiteExportProperties given;
    given.siteName = L"name";
    given.baseUrl = L"https://example.org/";
    given.description = L"description";
    given.searchWords = L"words";
    given.author = L"author";
    given.copyright = L"copyright";
    given.language = L"de";
    given.pageExtension = L"htm";
    given.writeRobots = false;
    given.writeSitemap = true;
    given.removeSymbolsFromNames = true;
    given.removeSpacesFromNames = false;
    given.lowerCaseNames = true;
    SiteExportPropertiesDlg dialog(nullptr, given);
    // Every field differs from its default, so a field lost or swapped shows.
    EXPECT_TRUE(dialog.GetProperties() == given);
    EXPECT_FALSE(dialog.GetProperties() == SiteExportProperties());
}

} // namespace
