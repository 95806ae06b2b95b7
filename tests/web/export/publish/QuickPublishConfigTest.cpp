#include "platform/net/FTPAccountManager.h"
#include "platform/system/OCRegistry.h"
#include "support/MemoryKeyring.h"
#include "support/TempDir.h"
#include "QuickPublishTestSite.h"
#include "web/export/publish/QuickPublishConfig.h"

#include <gtest/gtest.h>

namespace {

using Site = vt::test::QuickPublishTestSite;

CFTPInfo Account(const std::wstring& name, bool keepsPassword, const std::wstring& httpUrl = {})
{
    CFTPInfo info;
    info.SetFriendlyName(name);
    info.SetServer(L"ftp.example.org");
    info.SetSubFolder(L"www");
    info.SetUsername(L"user-" + name);
    info.SetPassword(L"pw-" + name);
    info.SetSavePassword(keepsPassword);
    info.SetHttpUrl(httpUrl);
    return info;
}

struct Fixture {
    vt::test::TempDir dir;
    OCRegistry settings{L"test", {dir / "settings.conf"}, false};
    vt::test::MemoryKeyring keyring;
    FTPAccountManager manager{&settings, &keyring};
    Site site;
};

TEST(QuickPublishConfigTest, OpeningSelectsTheRememberedAccountAndBrowser)
{
    Fixture f;
    f.manager.SaveAccountDetails({Account(L"Main site", true), Account(L"Shop", false)});
    f.manager.SaveLastFTPUsed(L"Shop");
    f.site.browser = L"Firefox";
    QuickPublishConfig config(f.site, f.manager, &f.settings, {L"Chromium", L"Firefox"});
    config.Open();
    EXPECT_EQ(config.siteUrl, L"http://");
    EXPECT_EQ(config.selectedBrowser, 1);
    EXPECT_EQ(config.selectedAccount, 1);
    EXPECT_EQ(config.userName, L"user-Shop");
    EXPECT_TRUE(config.passwordEnabled) << "the account does not keep its password";
    EXPECT_EQ(config.accountLocation, L"ftp://ftp.example.org/www");
    // A server named with its protocol is shown with it, once.
    f.manager.SaveAccountDetails({Account(L"Main site", true), Account(L"Shop", false)});
    std::vector<CFTPInfo> accounts;
    f.manager.LoadFTPAccountDetails(accounts);
    accounts[1].SetServer(L"sftp://files.example.org:2222");
    f.manager.SaveAccountDetails(accounts);
    QuickPublishConfig secure(f.site, f.manager, &f.settings, {});
    secure.preferredAccount = L"Shop";
    secure.Open();
    EXPECT_EQ(secure.accountLocation, L"sftp://files.example.org:2222/~/www");
    config.SelectAccount(1);
    ASSERT_NE(f.site.GetFTPAccount(), nullptr);
    EXPECT_EQ(f.site.GetFTPAccount()->GetFriendlyName(), L"Shop");

    // A preferred name matches by its beginning, whatever the case.
    QuickPublishConfig preferred(f.site, f.manager, &f.settings, {});
    preferred.preferredAccount = L"main";
    preferred.Open();
    EXPECT_EQ(preferred.selectedAccount, 0);
    EXPECT_FALSE(preferred.passwordEnabled);
    EXPECT_EQ(preferred.password, L"pw-Main site");
}

TEST(QuickPublishConfigTest, OkStoresTheAddressTheBrowserAndTheEditedAccount)
{
    Fixture f;
    f.manager.SaveAccountDetails({Account(L"Main", false)});
    QuickPublishConfig config(f.site, f.manager, &f.settings, {L"Chromium"});
    config.Open();
    config.siteUrl = L"http:\\\\example.org\\site";
    config.userName = L"renamed";
    config.password = L"typed";
    ASSERT_TRUE(config.Commit());
    EXPECT_EQ(f.site.url, L"http://example.org/site/");
    EXPECT_EQ(f.site.browser, L"Chromium");
    std::vector<CFTPInfo> saved;
    f.manager.LoadFTPAccountDetails(saved);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].GetUsername(), L"renamed");
    EXPECT_EQ(saved[0].GetPassword(), L"") << "an account that does not keep its password stores none";
    EXPECT_EQ(f.site.GetFTPAccount()->GetPassword(), L"typed");
    EXPECT_EQ(f.settings.GetString(L"Web", L"WebSiteUrl1"), L"http://example.org/site");

    // "HTTP://" alone is an empty address.
    config.siteUrl = L"HTTP://";
    ASSERT_TRUE(config.Commit());
    EXPECT_EQ(f.site.url, L"");
}

TEST(QuickPublishConfigTest, AMismatchedAccountAddressNeedsConfirmation)
{
    Fixture f;
    f.manager.SaveAccountDetails({Account(L"Main", true, L"https://example.org/a")});
    QuickPublishConfig config(f.site, f.manager, &f.settings, {});
    config.Open();
    config.siteUrl = L"https://example.org/b/";
    EXPECT_FALSE(config.Commit([](const std::wstring&, const std::wstring&) { return false; }));
    config.siteUrl = L"https://example.org/a/";
    EXPECT_TRUE(config.Commit()) << "the same address needs no question";
    config.siteUrl = L"https://example.org/b/";
    EXPECT_TRUE(config.Commit([](const std::wstring& account, const std::wstring&) {
        return account == L"https://example.org/a/";
    }));
    EXPECT_EQ(f.site.url, L"https://example.org/b/");
}

} // namespace

#include "web/export/publish/PublishWarningsModel.h"
#include "web/export/publish/WebAddressHistory.h"

namespace {

TEST(PublishWarningsModelTest, AnUnattendedUploadStartsAfterAMinuteUnlessPaused)
{
    PublishWarningsModel timed(PublishWarningsModel::kBeforeUpload, true, true, 7);
    EXPECT_TRUE(timed.ShowsPauseButton());
    for (int second = 1; second < PublishWarningsModel::kUploadSeconds; ++second)
        ASSERT_EQ(timed.Tick(), 0) << second;
    EXPECT_EQ(timed.Tick(), PublishWarningsModel::kUpload);

    PublishWarningsModel paused(PublishWarningsModel::kBeforeUpload, true, true, 7);
    paused.Tick();
    paused.OnDisplayOrEdit();
    for (int second = 0; second < 120; ++second)
        ASSERT_EQ(paused.Tick(), 0);
    EXPECT_EQ(paused.SecondsLeft(), 59);

    PublishWarningsModel attended(PublishWarningsModel::kBeforeUpload, true, false, 7);
    EXPECT_FALSE(attended.ShowsPauseButton());
    for (int second = 0; second < 120; ++second)
        ASSERT_EQ(attended.Tick(), 0);
    EXPECT_FALSE(attended.CanPublishAgain(7));
    EXPECT_TRUE(attended.CanPublishAgain(8)) << "the document changed";
}

TEST(PublishWarningsModelTest, ViewedAddressesAfterUploadAndAfterAFolderPublish)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"test", {dir / "settings.conf"}, false);
    WebAddressHistory history(&settings);
    unsigned message = 0;

    PublishWarningsModel upload(PublishWarningsModel::kAfterUpload, false, false, 0);
    EXPECT_FALSE(upload.ShowsWarningList());
    EXPECT_EQ(upload.ViewAddress(L"HTTP://", L"/site/index.html", &history, message), L"");
    EXPECT_EQ(message, 6938u);
    EXPECT_EQ(upload.ViewAddress(L"http:\\\\example.org\\a", L"", &history, message), L"http://example.org/a");
    EXPECT_EQ(message, 0u);
    EXPECT_EQ(WebAddressHistory(&settings).GetEntries(), std::vector<std::wstring>{L"http://example.org/a"});

    PublishWarningsModel folder(PublishWarningsModel::kAfterFolderPublish, true, false, 0);
    EXPECT_TRUE(folder.ShowsWarningList());
    EXPECT_EQ(folder.ViewAddress(L"http://", L"/site/index.html", &history, message), L"/site/index.html");
    EXPECT_EQ(folder.ViewAddress(L"a\\b", L"", &history, message), L"a\\b") << "kept as typed";
    EXPECT_EQ(history.GetEntries().size(), 1u) << "a folder publish keeps no history";
}

TEST(PublishWarningsModelTest, TheHistoryKeepsTenNewestFirst)
{
    WebAddressHistory history(nullptr);
    for (int i = 0; i < 12; ++i)
        history.Add(L"https://example.org/" + std::to_wstring(i));
    history.Add(L"https://example.org/5");
    ASSERT_EQ(history.GetEntries().size(), 10u);
    EXPECT_EQ(history.GetEntries()[0], L"https://example.org/5");
    EXPECT_EQ(history.GetEntries()[1], L"https://example.org/11");
}

} // namespace

#include "document/core/KendrelDoc.h"
#include "web/export/publish/DocQuickPublishSite.h"

namespace {

TEST(DocQuickPublishSiteTest, TheDocumentKeepsAddressBrowserAndAccountNameButNoPassword)
{
    Fixture f;
    f.manager.SaveAccountDetails({Account(L"Main site", false, L"https://example.org/")});
    KendrelDoc doc;
    DocQuickPublishSite site(doc);
    QuickPublishConfig config(site, f.manager, &f.settings, {L"Chromium"});
    config.Open();
    config.siteUrl = L"https://example.org";
    config.password = L"typed only";
    ASSERT_TRUE(config.Commit());
    site.StoreChosenAccount();
    const SiteSettings& kept = doc.GetSiteSettings();
    EXPECT_EQ(kept.siteBaseUrl, L"https://example.org/");
    EXPECT_EQ(kept.webSiteBrowser, L"Chromium");
    EXPECT_EQ(kept.lastFtpAccount, L"Main site");
    EXPECT_TRUE(doc.IsModified());
    // The password reaches the upload, never the document.
    ASSERT_NE(site.GetFTPAccount(), nullptr);
    EXPECT_EQ(site.GetFTPAccount()->GetPassword(), L"typed only");
    EXPECT_TRUE(kept.ftpUserName.empty());
}

} // namespace
