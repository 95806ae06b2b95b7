#include "web/export/properties/SiteExportProperties.h"

#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(SiteExportPropertiesTest, OnlyValidFieldsAreStored)
{
    const struct {
        const wchar_t* address;
        const wchar_t* language;
        const wchar_t* extension;
        bool sitemap;
        const wchar_t* problemField; // null: valid
    } cases[] = {
        {L"https://example.org/", L"en-GB", L"html", true, nullptr},
        {L"  http://example.org  ", L"", L"php", true, nullptr},
        {L"", L"fr", L"htm", false, nullptr},
        {L"", L"fr", L"htm", true, L"Site address"},
        {L"javascript:alert(1)", L"en", L"html", false, L"Site address"},
        {L"ftp://example.org/", L"en", L"html", false, L"Site address"},
        {L"https://example.org/\"><script>", L"en", L"html", false, L"Site address"},
        {L"https://example.org/", L"en_GB", L"html", true, L"Language"},
        {L"https://example.org/", L"en--GB", L"html", true, L"Language"},
        {L"https://example.org/", L"en\"x", L"html", true, L"Language"},
        {L"https://example.org/", L"en", L"", true, L"Page extension"},
        {L"https://example.org/", L"en", L"../x", true, L"Page extension"},
        {L"https://example.org/", L"en", L"ht ml", true, L"Page extension"},
    };
    for (const auto& c : cases) {
        KendrelDoc doc;
        SiteExportProperties properties = SiteExportProperties::Load(doc);
        properties.siteName = L"Mine";
        properties.baseUrl = c.address;
        properties.language = c.language;
        properties.pageExtension = c.extension;
        properties.writeSitemap = c.sitemap;
        const auto problems = properties.Validate();
        const std::string label = std::string(c.address, c.address + wcslen(c.address)) + " / " +
                                  std::string(c.language, c.language + wcslen(c.language));
        if (!c.problemField) {
            EXPECT_TRUE(problems.empty()) << label;
            EXPECT_TRUE(properties.Apply(doc)) << label;
            EXPECT_EQ(doc.GetSiteSettings().siteName, L"Mine");
            EXPECT_EQ(doc.GetSiteSettings().pageFileExt, c.extension);
            EXPECT_TRUE(doc.IsModified());
        } else {
            ASSERT_EQ(problems.size(), 1u) << label;
            EXPECT_EQ(problems[0].field, c.problemField) << label;
            EXPECT_FALSE(properties.Apply(doc)) << label;
            EXPECT_TRUE(doc.GetSiteSettings().siteName.empty()) << "nothing is stored: " << label;
            EXPECT_FALSE(doc.IsModified()) << label;
        }
    }
}

TEST(SiteExportPropertiesTest, StoresTrimmedValuesAndKeepsTheOtherSearchEngineFlags)
{
    KendrelDoc doc;
    doc.GetSiteSettings().searchEngineFlags = 0x1F0 | 4;
    SiteExportProperties properties = SiteExportProperties::Load(doc);
    EXPECT_TRUE(properties.writeRobots);
    EXPECT_FALSE(properties.writeSitemap);
    // Loading and storing unchanged is no change.
    ASSERT_TRUE(properties.Apply(doc));
    EXPECT_FALSE(doc.IsModified());

    properties.baseUrl = L" https://example.org/ ";
    properties.writeRobots = false;
    properties.writeSitemap = true;
    properties.lowerCaseNames = true;
    ASSERT_TRUE(properties.Apply(doc));
    EXPECT_TRUE(doc.IsModified());
    const SiteSettings& site = doc.GetSiteSettings();
    EXPECT_EQ(site.siteBaseUrl, L"https://example.org/");
    EXPECT_EQ(site.searchEngineFlags, 0x1F0 | 8);
    EXPECT_TRUE(site.makeResFileNamesLowerCase);
    const SiteExportProperties again = SiteExportProperties::Load(doc);
    EXPECT_TRUE(again.writeSitemap);
    EXPECT_FALSE(again.writeRobots);
}

} // namespace
