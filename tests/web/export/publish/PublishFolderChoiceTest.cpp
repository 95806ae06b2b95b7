#include "web/export/publish/PublishFolderChoice.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(PublishFolderChoiceTest, OnlyAChoiceThatCanBePublishedPasses)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "a file", "x");
    const struct {
        const char* name;
        fs::path folder;
        bool all;
        std::vector<int> pages;
        bool ok;
    } cases[] = {
        {"all pages to a new folder", dir / "new" / "site", true, {}, true},
        {"chosen pages", dir.Path(), false, {2, 0}, true},
        {"no folder", fs::path(), true, {}, false},
        {"a file for a folder", dir / "a file", true, {}, false},
        {"no page chosen", dir.Path(), false, {}, false},
        {"only pages that do not exist", dir.Path(), false, {7, -1}, false},
    };
    for (const auto& c : cases) {
        PublishFolderChoice choice{c.folder, c.all, c.pages};
        EXPECT_EQ(choice.Validate(3).empty(), c.ok) << c.name;
    }
    // The check of a folder never leaves a file behind, nor touches one.
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
        if (entry.is_regular_file())
            left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{dir / "a file"});
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "a file"), "x");
}

TEST(PublishFolderChoiceTest, AFolderThatCannotBeWrittenIsSaid)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the permission check does not hold for root";
    vt::test::TempDir dir;
    fs::create_directories(dir / "locked");
    chmod((dir / "locked").c_str(), 0555);
    PublishFolderChoice choice{dir / "locked", true, {}};
    EXPECT_NE(choice.Validate(1).find(L"cannot be written"), std::wstring::npos);
    chmod((dir / "locked").c_str(), 0755);
}

TEST(PublishFolderChoiceTest, ThePagesToWriteAreTheChosenOnesThatExistInOrder)
{
    PublishFolderChoice choice;
    EXPECT_TRUE(choice.PagesToWrite(3).empty()) << "all pages";
    choice.allPages = false;
    choice.pages = {2, 0, 2, 9, -1};
    EXPECT_EQ(choice.PagesToWrite(3), (std::vector<int>{0, 2}));
}

} // namespace
