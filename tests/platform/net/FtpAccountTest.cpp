#include "platform/net/FTPAccountManager.h"
#include "platform/net/IPasswordStore.h"
#include "platform/system/OCRegistry.h"
#include "support/MemoryKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace {

using vt::test::MemoryKeyring;

CFTPInfo Account(const std::wstring& name, bool savePassword)
{
    CFTPInfo info;
    info.SetFriendlyName(name);
    info.SetServer(L"ftps://example.org:2121");
    info.SetUsername(L"me");
    info.SetPassword(L"pa55-" + name);
    info.SetSavePassword(savePassword);
    info.SetSubFolder(L"public html/../x");
    info.SetHttpUrl(L"http://example.org/");
    info.SetServerKey(L"key-of-" + name);
    info.SetKeyFile(L"/home/me/.ssh/id_" + name);
    return info;
}

TEST(FtpAccountTest, PasswordsGoToTheKeyringNeverToTheSettingsFile)
{
    vt::test::TempDir dir;
    const auto file = dir / "settings.conf";
    for (bool answers : {true, false}) {
        OCRegistry settings(L"test", {file}, false);
        MemoryKeyring keyring(answers);
        FTPAccountManager manager(&settings, &keyring);
        const bool saved = manager.SaveAccountDetails({Account(L"main", true), Account(L"other", false)});
        EXPECT_EQ(saved, answers);
        manager.SaveLastFTPUsed(L"other");

        std::vector<CFTPInfo> loaded;
        manager.LoadFTPAccountDetails(loaded);
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0].GetFriendlyName(), L"main");
        EXPECT_EQ(loaded[0].GetServer(), L"ftps://example.org:2121");
        EXPECT_EQ(loaded[0].GetSavePassword(), answers);
        EXPECT_EQ(loaded[0].GetServerKey(), L"key-of-main");
        EXPECT_EQ(loaded[1].GetKeyFile(), L"/home/me/.ssh/id_other");
        EXPECT_EQ(loaded[0].GetPassword(), answers ? L"pa55-main" : L"");
        EXPECT_FALSE(loaded[1].GetSavePassword());
        EXPECT_EQ(loaded[1].GetPassword(), L"");
        EXPECT_EQ(manager.LoadLastFTPUsed(), L"other");
        EXPECT_EQ(keyring.kept.count(L"other"), 0u);

        const std::string text = vt::test::ReadFileBytes(file);
        EXPECT_NE(text.find("example.org"), std::string::npos);
        EXPECT_EQ(text.find("pa55"), std::string::npos);
    }
}

TEST(FtpAccountTest, BaseAddressKeepsFolderNamesInsideTheAccount)
{
    CFTPInfo info = Account(L"a", false);
    EXPECT_EQ(info.GetBaseUrl(), "ftps://example.org:2121/public%20html/x/");
    info.SetServer(L"example.org");
    info.SetSubFolder(L"");
    EXPECT_EQ(info.GetBaseUrl(), "ftp://example.org/");
    info.SetServer(L"sftp://host/");
    EXPECT_EQ(info.GetBaseUrl(), "sftp://host/~/");
    info.SetSubFolder(L"/www/");
    EXPECT_EQ(info.GetBaseUrl(), "sftp://host/~/www/");
    info.SetSubFolder(L"");
    for (const wchar_t* bad : {L"http://example.org", L"file:///etc", L"user@host", L"host/path", L""}) {
        info.SetServer(bad);
        EXPECT_EQ(info.GetBaseUrl(), "") << bad;
    }
}

} // namespace
