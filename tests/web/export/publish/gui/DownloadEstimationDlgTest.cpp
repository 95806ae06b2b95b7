// The download estimate of one page: its files, their size and the time
// on each connection speed, shown for a page of the site tree.
#include "commands/CommandTestDoc.h"

#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/publish/gui/DownloadEstimationDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadEstimationDlgTest, ShowsTheFilesTheSizeAndEachSpeedsTime)
{
    DownloadEstimationDlg dialog(nullptr, L"About", 1234567, 9);
    EXPECT_EQ(dialog.GetFilesText(), L"9");
    EXPECT_EQ(dialog.GetSizeText(), L"1,234,567 bytes");
    // ((9 + 4) * 500 + 1234567 / 5) / 1000 seconds on a modem.
    EXPECT_EQ(dialog.GetTimeText(DownloadEstimationDlg::kModem), L"4 minutes, 13 seconds");
    EXPECT_EQ(dialog.GetTimeText(DownloadEstimationDlg::kMbit8), L"1 seconds");

    RegisterExportClasses();
    vt::test::CmdDoc d{2};
    EXPECT_FALSE(ShowDownloadEstimate(nullptr, nullptr, nullptr));
    EXPECT_FALSE(ShowDownloadEstimate(&d.doc, nullptr, nullptr));
    ASSERT_NE(WebSiteProperties::Ensure(d.doc), nullptr);
    const WebSiteDocPage* page = SitePages::GetWebPageOfSpreadIndex(d.doc, 1);
    ASSERT_NE(page, nullptr);
    std::wstring files;
    ASSERT_TRUE(ShowDownloadEstimate(&d.doc, page, nullptr,
                                     [&files](DownloadEstimationDlg& shown) { files = shown.GetFilesText(); }));
    EXPECT_EQ(files, L"2") << "the page and the style sheet";
}

} // namespace
