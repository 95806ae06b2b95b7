// The publishing choices the publish dialogs remember, as undoable steps
// that touch only what they set.
#include "commands/CommandTestDoc.h"

#include "document/core/KendrelDoc.h"
#include "web/site/edit/WebPublishOptionsCmd.h"

#include <gtest/gtest.h>

TEST(WebPublishOptionsCmdTest, OnlyTheValuesSetAreExchanged)
{
    vt::test::CmdDoc d(1);
    SiteSettings& site = d.doc.GetSiteSettings();
    site.lastPublishFolder = L"/old/site";
    site.lastFtpAccount = L"main";
    site.backupDocument = true;

    auto* folderOnly = new WebPublishOptionsCmd(&d.doc);
    folderOnly->SetLastPublishFolder(L"/new/site");
    EXPECT_EQ(folderOnly->GetDescription(0), L"Set web publishing options");
    d.Run(Kernel::CPtr<DocumentCmd>(folderOnly));
    EXPECT_EQ(site.lastPublishFolder, L"/new/site");

    auto* rest = new WebPublishOptionsCmd(&d.doc);
    rest->SetLastFtpAccount(L"backup host");
    rest->SetBackupDocument(false);
    d.Run(Kernel::CPtr<DocumentCmd>(rest));
    EXPECT_EQ(site.lastFtpAccount, L"backup host");
    EXPECT_FALSE(site.backupDocument);

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(site.lastFtpAccount, L"main");
    EXPECT_TRUE(site.backupDocument);
    EXPECT_EQ(site.lastPublishFolder, L"/new/site");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(site.lastPublishFolder, L"/old/site");
    EXPECT_EQ(site.lastFtpAccount, L"main") << "the folder's step leaves the account alone";
    ASSERT_TRUE(d.Stack().Redo());
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_EQ(site.lastPublishFolder, L"/new/site");
    EXPECT_EQ(site.lastFtpAccount, L"backup host");
    EXPECT_FALSE(site.backupDocument);
}
