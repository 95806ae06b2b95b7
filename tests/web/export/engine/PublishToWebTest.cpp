#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "objects/pictures/BitmapObject.h"
#include "support/LocalFtpServer.h"
#include "support/LocalSecureServers.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The server's folder holds exactly the written files and the upload list.
void ExpectServerHolds(const fs::path& folder, const PublishResult& result)
{
    std::set<std::wstring> onServer = FilesBelow(folder);
    onServer.erase(L"VeltoraDb.txt");
    EXPECT_EQ(onServer, std::set<std::wstring>(result.writtenFiles.begin(), result.writtenFiles.end()));
}

class PublishToWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(server.Path() / "public");
        ftp = std::make_unique<vt::test::LocalFtpServer>(server.Path(), "site", "pw-1234");
        ASSERT_TRUE(ftp->IsRunning());
        account.SetServer(ftp->Server());
        account.SetUsername(L"site");
        account.SetPassword(L"pw-1234");
        account.SetSubFolder(L"public");
    }

    SiteFixture site;
    vt::test::TempDir server;
    std::unique_ptr<vt::test::LocalFtpServer> ftp;
    CFTPInfo account;
};

TEST_F(PublishToWebTest, ASecondPublishSendsOnlyThePageThatChanged)
{
    const PublishResult first = PublishSiteToWeb(&site.doc, account, {}, site.settings);
    ASSERT_TRUE(first.exported);
    ASSERT_EQ(first.upload.status, CFtpUpdateResult::Status::kOk) << first.upload.error;
    EXPECT_EQ(first.upload.uploaded.size(), first.writtenFiles.size());
    ExpectServerHolds(server.Path() / "public", first);

    Hyperlink elsewhere;
    elsewhere.SetURL(L"https://example.org/");
    site.linkedPictures[1]->SetHyperlink(&elsewhere);
    const PublishResult second = PublishSiteToWeb(&site.doc, account, {}, site.settings);
    ASSERT_EQ(second.upload.status, CFtpUpdateResult::Status::kOk) << second.upload.error;
    EXPECT_EQ(second.upload.uploaded, std::vector<std::string>{"page2.html"});
    EXPECT_NE(ReadText(server.Path() / "public" / "page2.html").find("https://example.org/"), std::string::npos);
}

TEST_F(PublishToWebTest, QuickPublishSendsOnlyTheChosenPageAndKeepsTheRest)
{
    ASSERT_EQ(PublishSiteToWeb(&site.doc, account, {}, site.settings).upload.status, CFtpUpdateResult::Status::kOk);
    Hyperlink elsewhere;
    elsewhere.SetURL(L"https://example.org/third");
    site.linkedPictures[2]->SetHyperlink(&elsewhere);
    site.linkedPictures[0]->SetHyperlink(&elsewhere);
    const PublishResult quick = QuickPublishPages(&site.doc, account, {2}, site.settings);
    ASSERT_EQ(quick.upload.status, CFtpUpdateResult::Status::kOk) << quick.upload.error;
    EXPECT_EQ(quick.upload.uploaded, std::vector<std::string>{"page3.html"});
    EXPECT_TRUE(quick.upload.deleted.empty());
    EXPECT_EQ(ReadText(server.Path() / "public" / "index.html").find("example.org/third"), std::string::npos)
        << "the home page was not chosen";
    // The upload list still knows every file, so a full publish later sends
    // just the home page.
    const PublishResult full = PublishSiteToWeb(&site.doc, account, {}, site.settings);
    EXPECT_EQ(full.upload.uploaded, std::vector<std::string>{"index.html"});
}

TEST_F(PublishToWebTest, AWrongPasswordChangesNothingOnTheServer)
{
    account.SetPassword(L"not-it");
    const PublishResult result = PublishSiteToWeb(&site.doc, account, {}, site.settings);
    EXPECT_TRUE(result.exported);
    EXPECT_EQ(result.upload.status, CFtpUpdateResult::Status::kLoginDenied);
    EXPECT_TRUE(fs::is_empty(server.Path() / "public"));
}


TEST(PublishToSecureWebTest, TheSitePublishesOverSftpAndFtpsAsOverFtp)
{
    SiteFixture site;
    vt::test::TempDir server;
    fs::create_directories(server.Path() / "public");
    vt::test::LocalSftpServer sftp(server.Path());
    vt::test::LocalFtpsServer ftps(server.Path(), "pw-1234");
    if (!sftp.IsRunning() || !ftps.IsRunning())
        GTEST_SKIP() << sftp.Problem() << " " << ftps.Problem();
    CFTPInfo overSftp;
    overSftp.SetServer(sftp.Server());
    overSftp.SetUsername(sftp.User());
    overSftp.SetKeyFile(sftp.KeyFile().wstring());
    overSftp.SetServerKey(sftp.ServerKey());
    overSftp.SetSubFolder(L"public");
    CFTPInfo overFtps;
    overFtps.SetServer(ftps.Server());
    overFtps.SetUsername(vt::test::LocalFtpsServer::User());
    overFtps.SetPassword(L"pw-1234");
    overFtps.SetServerKey(ftps.ServerKey());
    overFtps.SetSubFolder(L"public");

    const PublishResult first = PublishSiteToWeb(&site.doc, overSftp, {}, site.settings);
    ASSERT_EQ(first.upload.status, CFtpUpdateResult::Status::kOk) << first.upload.error;
    ExpectServerHolds(server.Path() / "public", first);

    // The same folder by the other protocol: the upload list is shared, so
    // only the changed page goes.
    Hyperlink elsewhere;
    elsewhere.SetURL(L"https://example.org/");
    site.linkedPictures[1]->SetHyperlink(&elsewhere);
    const PublishResult second = PublishSiteToWeb(&site.doc, overFtps, {}, site.settings);
    ASSERT_EQ(second.upload.status, CFtpUpdateResult::Status::kOk) << second.upload.error;
    EXPECT_EQ(second.upload.uploaded, std::vector<std::string>{"page2.html"});
    EXPECT_NE(ReadText(server.Path() / "public" / "page2.html").find("https://example.org/"), std::string::npos);
}

} // namespace
