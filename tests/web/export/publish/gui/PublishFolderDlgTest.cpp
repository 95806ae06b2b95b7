#include "web/export/publish/gui/PublishFolderDlg.h"

#include "platform/gui/WxTestEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

TEST(PublishFolderDlgTest, OffersTheChoiceItWasGivenAndReturnsWhatIsTicked)
{
    vt::test::TempDir dir;
    PublishFolderChoice offered{dir.Path(), false, {1}};
    PublishFolderDlg dialog(nullptr, {L"Home", L"About", L"Contact"}, offered);
    EXPECT_EQ(dialog.GetFolderCtrl()->GetValue().ToStdWstring(), dir.Path().wstring());
    EXPECT_TRUE(dialog.GetChosenPagesCtrl()->GetValue());
    EXPECT_TRUE(dialog.GetPagesCtrl()->IsEnabled());
    ASSERT_EQ(dialog.GetPagesCtrl()->GetCount(), 3u);
    EXPECT_EQ(dialog.GetPagesCtrl()->GetString(2), "Contact");
    EXPECT_EQ(dialog.GetChoice().pages, std::vector<int>{1});
    EXPECT_TRUE(dialog.CheckChoice().empty());

    // Nothing ticked: OK would say so.
    dialog.GetPagesCtrl()->Check(1, false);
    EXPECT_FALSE(dialog.CheckChoice().empty());
    dialog.GetPagesCtrl()->Check(0, true);
    dialog.GetPagesCtrl()->Check(2, true);
    EXPECT_EQ(dialog.GetChoice().pages, (std::vector<int>{0, 2}));

    dialog.GetAllPagesCtrl()->SetValue(true);
    EXPECT_TRUE(dialog.GetChoice().allPages);
    dialog.GetFolderCtrl()->SetValue("");
    EXPECT_FALSE(dialog.CheckChoice().empty());
}

} // namespace
