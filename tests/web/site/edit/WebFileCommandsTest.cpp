#include "web/site/edit/EditWebDirectoryConnectionCmd.h"
#include "web/site/edit/WebExportInfoDocCmd.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"

#include <gtest/gtest.h>

namespace {

TEST(WebFileCommands, MovingAFileToTheRootAndBackRestoresThePathAsStored)
{
    WebOutputFile file;
    // Stored as an old document left it, not normalised.
    file.SetSavedPath(L"media\\video");
    file.SetFileName(L"clip.mp4");
    EditWebDirectoryConnectionCmd move(&file, L"");
    EXPECT_EQ(move.GetDescription(0), L"Change web file directory");
    move.Do();
    EXPECT_EQ(file.GetSavedPath(), L"");
    EXPECT_EQ(file.GetFileName(), L"clip.mp4");
    move.Undo();
    EXPECT_EQ(file.GetSavedPath(), L"media\\video");
    move.Redo();
    EXPECT_EQ(file.GetSavedPath(), L"");
}

TEST(WebFileCommands, ExportSettingsAlternateBetweenEditedAndPrevious)
{
    WebExportInfo target;
    target.webPictureOption = WebExportInfo::kPictureDefault;
    auto edited = std::make_unique<WebExportInfo>();
    edited->webPictureOption = WebExportInfo::kUserName;
    edited->GetOutputFile().SetFileName(L"logo.png");
    WebExportInfoDocCmd command(&target, std::move(edited));
    command.Do();
    EXPECT_EQ(target.webPictureOption, WebExportInfo::kUserName);
    EXPECT_EQ(target.GetOutputFile().GetFileName(), L"logo.png");
    ASSERT_NE(command.GetHeld(), nullptr);
    EXPECT_EQ(command.GetHeld()->webPictureOption, WebExportInfo::kPictureDefault);
    command.Undo();
    EXPECT_EQ(target.webPictureOption, WebExportInfo::kPictureDefault);
    EXPECT_TRUE(target.GetOutputFile().GetFileName().empty());
    command.Redo();
    EXPECT_EQ(target.GetOutputFile().GetFileName(), L"logo.png");
}

} // namespace
