#include "platform/net/CFTPUtils.h"
#include "platform/net/CInetOperation.h"
#include "platform/net/CInetFileList.h"
#include "support/LocalFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;
using vt::test::WriteFileBytes;

namespace {

class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_server.Path() / "www");
        m_ftp = std::make_unique<vt::test::LocalFtpServer>(m_server.Path(), "publisher", "s3cret");
        ASSERT_TRUE(m_ftp->IsRunning()) << "pyftpdlib did not start";
        m_account.SetServer(m_ftp->Server());
        m_account.SetUsername(L"publisher");
        m_account.SetPassword(L"s3cret");
        m_account.SetSubFolder(L"www");
        Write("index.html", "<p>home</p>");
        Write("page1.html", "<p>one</p>");
        Write("vtimages/pic 1.png", "PNGDATA");
    }

    void Write(const std::string& path, const std::string& bytes)
    {
        fs::create_directories((m_site.Path() / path).parent_path());
        WriteFileBytes(m_site.Path() / path, bytes);
    }
    std::string Remote(const std::string& path) const { return ReadFileBytes(m_server.Path() / "www" / path); }
    CFtpUpdateResult Publish(const std::vector<std::string>& files, CInetUploadOptions options = {})
    {
        return CFTPUtils::DoFtpUpdate(m_account, m_site.Path(), files, options, L"site.vtd");
    }

    vt::test::TempDir m_server;
    vt::test::TempDir m_site;
    std::unique_ptr<vt::test::LocalFtpServer> m_ftp;
    CFTPInfo m_account;
    const std::vector<std::string> m_files{"index.html", "page1.html", "vtimages/pic 1.png"};
};

TEST_F(FtpUploadTest, SecondUploadSendsOnlyWhatChanged)
{
    auto first = Publish(m_files);
    ASSERT_EQ(first.status, CFtpUpdateResult::Status::kOk) << first.error;
    EXPECT_EQ(first.uploaded.size(), 3u);
    EXPECT_EQ(Remote("vtimages/pic 1.png"), "PNGDATA");
    CInetFileList list;
    ASSERT_TRUE(list.ImportManifest(m_server.Path() / "www" / CInetFileList::kFileName));
    EXPECT_EQ(list.GetDocumentName(), L"site.vtd");
    EXPECT_EQ(list.GetEntries().size(), 3u);

    Write("page1.html", "<p>one, changed</p>");
    auto second = Publish(m_files);
    ASSERT_EQ(second.status, CFtpUpdateResult::Status::kOk) << second.error;
    EXPECT_EQ(second.uploaded, std::vector<std::string>{"page1.html"});
    EXPECT_EQ(second.unchanged.size(), 2u);
    EXPECT_EQ(Remote("page1.html"), "<p>one, changed</p>");
    // No temporary upload names are left behind.
    for (const auto& entry : fs::recursive_directory_iterator(m_server.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".vtupload-"), std::string::npos) << entry.path();
}

TEST_F(FtpUploadTest, FilesItDidNotPublishAreNeitherOverwrittenNorDeleted)
{
    WriteFileBytes(m_server.Path() / "www" / "index.html", "someone else's page");
    WriteFileBytes(m_server.Path() / "www" / "keep.txt", "not ours");
    auto first = Publish(m_files, CInetUploadOptions{true, true, true, true});
    ASSERT_EQ(first.status, CFtpUpdateResult::Status::kOk) << first.error;
    EXPECT_EQ(first.skippedForeign, std::vector<std::string>{"index.html"});
    EXPECT_EQ(Remote("index.html"), "someone else's page");

    // page1 is no longer written: ours, so it goes; keep.txt stays.
    auto second = Publish({"vtimages/pic 1.png"}, CInetUploadOptions{true, true, true, true});
    ASSERT_EQ(second.status, CFtpUpdateResult::Status::kOk) << second.error;
    EXPECT_EQ(second.deleted, std::vector<std::string>{"page1.html"});
    EXPECT_FALSE(fs::exists(m_server.Path() / "www" / "page1.html"));
    EXPECT_EQ(Remote("keep.txt"), "not ours");
    EXPECT_EQ(Remote("index.html"), "someone else's page");
}

TEST_F(FtpUploadTest, TheConnectionTestTellsWhatFailed)
{
    EXPECT_EQ(CInetOperation::TestConnection(m_account), CInetOperation::Result::kOk);
    CFTPInfo wrong = m_account;
    wrong.SetPassword(L"nope");
    std::string detail;
    EXPECT_EQ(CInetOperation::TestConnection(wrong, &detail), CInetOperation::Result::kLoginDenied);
    EXPECT_EQ(detail.find("nope"), std::string::npos);
    CFTPInfo nowhere = m_account;
    nowhere.SetServer(L"ftp://127.0.0.1:1");
    EXPECT_EQ(CInetOperation::TestConnection(nowhere), CInetOperation::Result::kUnreachable);
    nowhere.SetServer(L"http://127.0.0.1");
    EXPECT_EQ(CInetOperation::TestConnection(nowhere), CInetOperation::Result::kBadAddress);
}

TEST_F(FtpUploadTest, WrongPasswordChangesNothing)
{
    m_account.SetPassword(L"wrong");
    auto result = Publish(m_files);
    EXPECT_EQ(result.status, CFtpUpdateResult::Status::kLoginDenied);
    EXPECT_TRUE(result.uploaded.empty());
    EXPECT_TRUE(fs::is_empty(m_server.Path() / "www"));
    EXPECT_EQ(result.error.find("wrong"), std::string::npos);
}

TEST_F(FtpUploadTest, HostilePathsAndListsAreRefused)
{
    WriteFileBytes(m_server.Path() / "outside.txt", "outside");
    auto result = Publish({"../outside.txt", "/etc/passwd", "index.html", "VeltoraDb.txt"});
    ASSERT_EQ(result.status, CFtpUpdateResult::Status::kOk) << result.error;
    EXPECT_EQ(result.refused, (std::vector<std::string>{"../outside.txt", "/etc/passwd", "VeltoraDb.txt"}));
    EXPECT_EQ(ReadFileBytes(m_server.Path() / "outside.txt"), "outside");

    // A list on the server naming a path outside the site is not ours:
    // nothing is deleted or sent.
    WriteFileBytes(m_server.Path() / "www" / CInetFileList::kFileName,
                   "VeltoraDb 1\nfile\t7\t-\t../outside.txt\n");
    auto tampered = Publish(m_files, CInetUploadOptions{true, true, true, true});
    EXPECT_EQ(tampered.status, CFtpUpdateResult::Status::kForeignManifest);
    EXPECT_EQ(ReadFileBytes(m_server.Path() / "outside.txt"), "outside");
    EXPECT_FALSE(fs::exists(m_server.Path() / "www" / "page1.html"));
}

TEST(InetFileListTest, ParsesOnlyWellFormedLists)
{
    CInetFileList list;
    const std::string hash(64, 'a');
    ASSERT_TRUE(list.Parse("VeltoraDb 1\ndocument\tmy site\nfile\t12\t" + hash + "\ta/b.html\nfile\t3\t-\tc.png\n"));
    EXPECT_EQ(list.GetDocumentName(), L"my site");
    ASSERT_NE(list.Find("a/b.html"), nullptr);
    EXPECT_EQ(list.Find("a/b.html")->size, 12u);
    EXPECT_TRUE(list.Find("c.png")->checksum.empty());
    CInetFileList again;
    ASSERT_TRUE(again.Parse(list.Format()));
    EXPECT_EQ(again.Format(), list.Format());

    const std::string bad[] = {
        "",
        "VeltoraDb 2\n",
        "VeltoraDb 1\nfile\t1\tzz\tx\n",
        "VeltoraDb 1\nfile\tx\t-\ta\n",
        "VeltoraDb 1\nfile\t1\t-\ta/../../b\n",
        "VeltoraDb 1\nfile\t1\t-\t/abs\n",
        "VeltoraDb 1\nfile\t1\t-\ta\\b\n",
        "VeltoraDb 1\nfile\t1\t-\tC:x\n",
        "VeltoraDb 1\nother\tline\n",
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(list.Parse(text)) << text;
        EXPECT_TRUE(list.GetEntries().empty());
    }
}

} // namespace
