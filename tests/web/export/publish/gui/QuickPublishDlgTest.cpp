#include "web/export/publish/gui/QuickPublishDlg.h"

#include "platform/net/FTPAccountManager.h"
#include "platform/system/OCRegistry.h"
#include "support/MemoryKeyring.h"
#include "support/TempDir.h"
#include "../QuickPublishTestSite.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The toolkit's test environment is registered once for this program, by
// PublishFolderDlgTest.cpp.

using Site = vt::test::QuickPublishTestSite;

CFTPInfo Account(const std::wstring& name, const std::wstring& server)
{
    CFTPInfo info;
    info.SetFriendlyName(name);
    info.SetServer(server);
    info.SetUsername(L"user-" + name);
    return info;
}

TEST(QuickPublishDlgTest, TheFieldsFollowTheChosenAccountAndGoBackIntoTheModel)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"test", {dir / "settings.conf"}, false);
    vt::test::MemoryKeyring keyring;
    FTPAccountManager manager(&settings, &keyring);
    manager.SaveAccountDetails({Account(L"Main", L"ftp.example.org"), Account(L"Secure", L"sftp://example.org")});
    Site site;
    site.browser = L"Firefox";
    QuickPublishConfig config(site, manager, &settings, {L"Chromium", L"Firefox"});
    QuickPublishDlg dialog(nullptr, config);
    EXPECT_EQ(dialog.GetBrowserCtrl()->GetSelection(), 1);
    EXPECT_EQ(dialog.GetAccountCtrl()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetUserCtrl()->GetValue(), "user-Main");

    dialog.GetAccountCtrl()->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, dialog.GetAccountCtrl()->GetId());
    chosen.SetInt(1);
    dialog.GetAccountCtrl()->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(dialog.GetUserCtrl()->GetValue(), "user-Secure");
    EXPECT_EQ(dialog.GetLocationCtrl()->GetLabel(), "sftp://example.org/~");
    EXPECT_TRUE(dialog.GetPasswordCtrl()->IsEnabled()) << "the account keeps no password";

    dialog.GetAddressCtrl()->SetValue("https://example.org/site");
    dialog.GetPasswordCtrl()->SetValue("typed");
    dialog.Store();
    ASSERT_TRUE(config.Commit());
    EXPECT_EQ(site.url, L"https://example.org/site/");
    ASSERT_NE(site.GetFTPAccount(), nullptr);
    EXPECT_EQ(site.GetFTPAccount()->GetFriendlyName(), L"Secure");
    EXPECT_EQ(site.GetFTPAccount()->GetPassword(), L"typed");
}

} // namespace
