#include "platform/common/OCFindFiles.h"
#include "platform/common/OCFileName.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(OCFindFiles, MatchesNamesInOneFolderOrAllBelow)
{
    vt::test::TempDir tmp;
    fs::create_directories(tmp / "sub/deeper");
    for (const char* f : {"a.vpack", "B.VPACK", "c.txt", "noext", "sub/d.vpack", "sub/deeper/e.vpack"})
        vt::test::WriteFileBytes(tmp / f, "x");
    fs::create_directories(tmp / "folder.vpack");
    fs::create_directory_symlink(tmp.Path(), tmp / "sub/loop"); // must not be followed

    std::vector<fs::path> found;
    ASSERT_TRUE(OCFindFiles(tmp / "*.vpack", found));
    EXPECT_EQ(found, (std::vector<fs::path>{tmp / "B.VPACK", tmp / "a.vpack"}));

    found.clear();
    ASSERT_TRUE(OCFindFilesRecursive(tmp / "*.vpack", found));
    EXPECT_EQ(found, (std::vector<fs::path>{tmp / "B.VPACK", tmp / "a.vpack", tmp / "sub/d.vpack", tmp / "sub/deeper/e.vpack"}));

    found.clear();
    ASSERT_TRUE(OCFindFiles(tmp / "*.*", found, true));
    EXPECT_EQ(found.size(), 6u); // every entry, "noext" and the folders included

    found.clear();
    EXPECT_FALSE(OCFindFiles(tmp / "missing/*", found));
    EXPECT_TRUE(found.empty());
}

TEST(OCFileName, MovesAndCopiesFiles)
{
    vt::test::TempDir tmp;
    vt::test::WriteFileBytes(tmp / "a", "one");
    vt::test::WriteFileBytes(tmp / "b", "two");
    EXPECT_FALSE(OCFileName::CopyFile(tmp / "a", tmp / "b", true));
    EXPECT_EQ(vt::test::ReadFileBytes(tmp / "b"), "two");
    EXPECT_TRUE(OCFileName::CopyFile(tmp / "a", tmp / "b", false));
    EXPECT_EQ(vt::test::ReadFileBytes(tmp / "b"), "one");
    EXPECT_TRUE(OCFileName::MoveFile(tmp / "a", tmp / "c"));
    EXPECT_FALSE(fs::exists(tmp / "a"));
    EXPECT_EQ(vt::test::ReadFileBytes(tmp / "c"), "one");
    EXPECT_FALSE(OCFileName::MoveFile(tmp / "missing", tmp / "d"));
}
