// The Publish To Disk Folder dialog as the user meets it: what it offers a
// site never published and the next time, the questions before it closes,
// and the stored publish folder changed as one undoable step.
#include "commands/CommandTestDoc.h"

#include "support/TempDir.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/publish/PublishFolderCheck.h"
#include "web/export/publish/gui/HTMLExportFolderDlg.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>

namespace fs = std::filesystem;

namespace {

// The program's wx environment is registered by PublishFolderDlgTest.cpp.

struct Asked {
    std::vector<std::wstring> warnings, questions;
    bool answer = true;
    HTMLExportFolderDlg::Ask Ask()
    {
        return {[this](const std::wstring& text) { warnings.push_back(text); },
                [this](const std::wstring& text) {
                    questions.push_back(text);
                    return answer;
                }};
    }
};

TEST(HTMLExportFolderDlgTest, AFirstPublishOffersAllPagesAndMakesTheFolderAfterAsking)
{
    RegisterExportClasses();
    HTMLExportFolderDlg::ForgetRemembered();
    vt::test::CmdDoc d{3};
    vt::test::TempDir dir;
    const fs::path site = dir.Path() / "site";

    HTMLExportFolderDlg first(nullptr, d.doc, 1, nullptr);
    Asked asked;
    first.SetAsk(asked.Ask());
    EXPECT_TRUE(first.GetAllPagesCtrl()->GetValue()) << "never published";
    EXPECT_FALSE(first.GetPagesCtrl()->IsEnabled());
    EXPECT_TRUE(first.GetPagesCtrl()->IsChecked(1)) << "the current page";
    EXPECT_FALSE(first.GetMergeCtrl()->IsEnabled()) << "nothing to merge";
    EXPECT_EQ(fs::path(first.GetFolderCtrl()->GetValue().ToStdWstring()), PublishFolderCheck::DefaultFolder({}));

    first.GetFolderCtrl()->SetValue("relative");
    EXPECT_FALSE(first.CheckAndConfirm());
    EXPECT_EQ(asked.warnings, std::vector<std::wstring>{L"Invalid path.\nPlease choose a valid path."});

    first.GetFolderCtrl()->SetValue(site.wstring());
    asked.answer = false;
    EXPECT_FALSE(first.CheckAndConfirm());
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_EQ(asked.questions[0], L"Directory '" + site.wstring() +
                                      L"' does not exist.\nWould you like to create this folder?");
    EXPECT_FALSE(fs::exists(site));
    asked.answer = true;
    ASSERT_TRUE(first.CheckAndConfirm());
    EXPECT_TRUE(fs::is_directory(site));
    const int steps = d.Stack().GetSize();
    first.Commit();
    EXPECT_EQ(d.doc.GetSiteSettings().lastPublishFolder, site.wstring());
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(first.GetChoice().folder, site);
    EXPECT_TRUE(first.GetChoice().allPages);

    // Published once: the next dialog offers the chosen pages and the folder;
    // choosing the same folder again adds no undo step.
    HTMLExportFolderDlg next(nullptr, d.doc, 0, nullptr);
    next.SetAsk(asked.Ask());
    EXPECT_FALSE(next.GetAllPagesCtrl()->GetValue());
    EXPECT_TRUE(next.GetPagesCtrl()->IsEnabled());
    EXPECT_EQ(next.GetFolderCtrl()->GetValue().ToStdWstring(), site.wstring());
    next.GetPagesCtrl()->Check(0, false);
    asked.warnings.clear();
    EXPECT_FALSE(next.CheckAndConfirm());
    EXPECT_EQ(asked.warnings, std::vector<std::wstring>{L"There are no pages selected for publishing.\nPlease "
                                                        L"select at least one page for publishing."});
    next.GetPagesCtrl()->Check(2, true);
    ASSERT_TRUE(next.CheckAndConfirm());
    next.Commit();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(next.GetChoice().PagesToWrite(3), std::vector<int>{2});

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetSiteSettings().lastPublishFolder, L"");
}

} // namespace
