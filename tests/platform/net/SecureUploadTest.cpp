#include "platform/net/CFTPUtils.h"
#include "platform/net/CInetOperation.h"
#include "support/LocalSecureServers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;
using vt::test::WriteFileBytes;
using Status = CFtpUpdateResult::Status;

namespace {

// A published folder of three files and the server's folder they go to.
class SecureUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_server.Path() / "www");
        Write("index.html", "<p>home</p>");
        Write("page2.html", "<p>two</p>");
        Write("vtimages/a b.png", "PNGDATA");
    }
    void Write(const std::string& path, const std::string& bytes)
    {
        fs::create_directories((m_site.Path() / path).parent_path());
        WriteFileBytes(m_site.Path() / path, bytes);
    }
    CFtpUpdateResult Publish(const CFTPInfo& account)
    {
        return CFTPUtils::DoFtpUpdate(account, m_site.Path(), m_files, {}, L"site.vtd");
    }
    std::string Remote(const std::string& path) const { return ReadFileBytes(m_server.Path() / "www" / path); }
    bool ServerEmpty() const { return fs::is_empty(m_server.Path() / "www"); }

    // Publishes, changes one file, publishes again: only that file goes.
    void ExpectOnlyChangesSent(const CFTPInfo& account)
    {
        const CFtpUpdateResult first = Publish(account);
        ASSERT_EQ(first.status, Status::kOk) << first.error;
        EXPECT_EQ(first.uploaded.size(), 3u);
        EXPECT_EQ(Remote("vtimages/a b.png"), "PNGDATA");
        Write("page2.html", "<p>two, changed</p>");
        const CFtpUpdateResult second = Publish(account);
        ASSERT_EQ(second.status, Status::kOk) << second.error;
        EXPECT_EQ(second.uploaded, std::vector<std::string>{"page2.html"});
        EXPECT_EQ(Remote("page2.html"), "<p>two, changed</p>");
        for (const auto& entry : fs::recursive_directory_iterator(m_server.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".vtupload-"), std::string::npos) << entry.path();

        // A file the site no longer has goes, when asked.
        const CFtpUpdateResult third = CFTPUtils::DoFtpUpdate(account, m_site.Path(), {"index.html", "page2.html"},
                                                              CInetUploadOptions{true, true, true, true}, L"site.vtd");
        ASSERT_EQ(third.status, Status::kOk) << third.error;
        EXPECT_EQ(third.deleted, std::vector<std::string>{"vtimages/a b.png"});
        EXPECT_FALSE(fs::exists(m_server.Path() / "www" / "vtimages" / "a b.png"));
    }

    vt::test::TempDir m_server;
    vt::test::TempDir m_site;
    const std::vector<std::string> m_files{"index.html", "page2.html", "vtimages/a b.png"};
};

CFTPInfo FtpsAccount(const vt::test::LocalFtpsServer& server)
{
    CFTPInfo account;
    account.SetServer(server.Server());
    account.SetUsername(vt::test::LocalFtpsServer::User());
    account.SetPassword(L"s3cret");
    account.SetSubFolder(L"www");
    account.SetServerKey(server.ServerKey());
    return account;
}

CFTPInfo SftpAccount(const vt::test::LocalSftpServer& server)
{
    CFTPInfo account;
    account.SetServer(server.Server());
    account.SetUsername(server.User());
    account.SetKeyFile(server.KeyFile().wstring());
    account.SetSubFolder(L"www");
    account.SetServerKey(server.ServerKey());
    return account;
}

// Points HOME (where the user's known hosts are) at a private folder.
class ScopedHome {
public:
    explicit ScopedHome(const fs::path& home)
    {
        if (const char* old = std::getenv("HOME"))
            m_old = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~ScopedHome()
    {
        if (m_old.empty())
            unsetenv("HOME");
        else
            setenv("HOME", m_old.c_str(), 1);
    }

private:
    std::string m_old;
};

TEST_F(SecureUploadTest, FtpsSendsOnlyChangesToAServerWithThePinnedKey)
{
    vt::test::LocalFtpsServer server(m_server.Path(), "s3cret");
    if (!server.IsRunning())
        GTEST_SKIP() << server.Problem();
    CFTPInfo account = FtpsAccount(server);
    // As a browser or "ssh-keygen -l" shows it.
    account.SetServerKey(L"SHA256:" + server.ServerKey() + L"=");
    ExpectOnlyChangesSent(account);
}

TEST_F(SecureUploadTest, FtpsRefusesAWrongPasswordAndAnUntrustedCertificate)
{
    vt::test::LocalFtpsServer server(m_server.Path(), "s3cret");
    if (!server.IsRunning())
        GTEST_SKIP() << server.Problem();
    const CFTPInfo account = FtpsAccount(server);
    const std::wstring pin = server.ServerKey();
    // Pinning the key the refusal told makes the server trusted.
    CFTPInfo pinned = account;
    pinned.SetServerKey(L"");
    const CFtpUpdateResult refused = Publish(pinned);
    pinned.SetServerKey(std::wstring(refused.serverKey.begin(), refused.serverKey.end()));
    std::string detail;
    EXPECT_EQ(CInetOperation::TestConnection(pinned, &detail), CInetOperation::Result::kOk) << detail;

    // A self-signed certificate no authority vouches for; another key than
    // the pinned one; a wrong password behind a trusted certificate.
    const struct {
        std::wstring key, password;
        Status expected;
    } cases[] = {
        {L"", L"s3cret", Status::kUntrustedServer},
        {std::wstring(43, L'A'), L"s3cret", Status::kUntrustedServer},
        {pin, L"wrong", Status::kLoginDenied},
    };
    for (const auto& c : cases) {
        CFTPInfo tried = account;
        tried.SetServerKey(c.key);
        tried.SetPassword(c.password);
        const CFtpUpdateResult result = Publish(tried);
        EXPECT_EQ(result.status, c.expected) << result.error;
        // A certificate no authority vouches for is told by its key, for the
        // user to check and pin; nothing of ours went to the server.
        if (c.key.empty()) {
            EXPECT_EQ(result.serverKey, std::string(pin.begin(), pin.end()));
        }
        EXPECT_TRUE(result.uploaded.empty());
        EXPECT_TRUE(ServerEmpty());
        EXPECT_EQ(result.error.find("wrong"), std::string::npos) << "the password is never shown";
    }
}

TEST_F(SecureUploadTest, SftpSendsOnlyChangesBelowTheLoginFolder)
{
    vt::test::LocalSftpServer server(m_server.Path());
    if (!server.IsRunning())
        GTEST_SKIP() << server.Problem();
    ExpectOnlyChangesSent(SftpAccount(server));
}

TEST_F(SecureUploadTest, SftpRefusesAWrongKeyAndAnUnknownOrChangedHost)
{
    vt::test::LocalSftpServer server(m_server.Path());
    if (!server.IsRunning())
        GTEST_SKIP() << server.Problem();
    CFTPInfo account = SftpAccount(server);
    account.SetServerKey(L"");

    vt::test::TempDir home;
    ScopedHome scoped(home.Path());
    // Not in the known hosts and no pin: refused, and the offered key told.
    CFtpUpdateResult unknown = Publish(account);
    EXPECT_EQ(unknown.status, Status::kUntrustedServer) << unknown.error;
    EXPECT_EQ(unknown.serverKey, std::string(server.ServerKey().begin(), server.ServerKey().end()));
    // Another pinned key.
    account.SetServerKey(std::wstring(43, L'A'));
    EXPECT_EQ(Publish(account).status, Status::kUntrustedServer);
    // A key the server does not accept, from a trusted server.
    account.SetServerKey(server.ServerKey());
    account.SetKeyFile(server.OtherKeyFile().wstring());
    EXPECT_EQ(Publish(account).status, Status::kLoginDenied);
    EXPECT_TRUE(ServerEmpty());

    // Once the user's known hosts hold the server, no pin is needed.
    fs::create_directories(home.Path() / ".ssh");
    WriteFileBytes(home.Path() / ".ssh" / "known_hosts", server.KnownHostsLine());
    account.SetServerKey(L"");
    account.SetKeyFile(server.KeyFile().wstring());
    std::string detail;
    EXPECT_EQ(CInetOperation::TestConnection(account, &detail), CInetOperation::Result::kOk) << detail;
}

} // namespace
