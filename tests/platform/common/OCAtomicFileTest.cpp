#include "platform/common/OCAtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(OCAtomicFile, ReplacesContentsAndKeepsPermissions)
{
    vt::test::TempDir tmp;
    const fs::path target = tmp / "settings.conf";
    ASSERT_TRUE(OCAtomicFile::Write(target, "one"));
    EXPECT_EQ(vt::test::ReadFileBytes(target), "one");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(OCAtomicFile::Write(target, std::string(100000, 'x')));
    EXPECT_EQ(vt::test::ReadFileBytes(target), std::string(100000, 'x'));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1);
}

TEST(OCAtomicFile, FailureLeavesTheOldFile)
{
    vt::test::TempDir tmp;
    std::string error;
    EXPECT_FALSE(OCAtomicFile::Write(tmp / "missing/x.conf", "data", &error));
    EXPECT_FALSE(error.empty());

    // A target that is a folder cannot be replaced; the folder stays.
    fs::create_directories(tmp / "dir/inner");
    EXPECT_FALSE(OCAtomicFile::Write(tmp / "dir", "data", &error));
    EXPECT_TRUE(fs::is_directory(tmp / "dir/inner"));
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1);
}

TEST(OCAtomicFile, ASymbolicLinkStaysALink)
{
    vt::test::TempDir tmp;
    fs::create_directories(tmp / "real");
    vt::test::WriteFileBytes(tmp / "real/settings.conf", "old");
    fs::create_symlink("real/settings.conf", tmp / "link.conf");
    ASSERT_TRUE(OCAtomicFile::Write(tmp / "link.conf", "new"));
    EXPECT_TRUE(fs::is_symlink(tmp / "link.conf"));
    EXPECT_EQ(vt::test::ReadFileBytes(tmp / "real/settings.conf"), "new");
}

TEST(OCAtomicFile, StaleTemporariesAreRemovedRecentOnesKept)
{
    vt::test::TempDir tmp;
    const fs::path target = tmp / "settings.conf";
    for (const char* name : {".settings.conf.AbC123", ".settings.conf.XyZ789", ".settings.conf.bak", "other.txt"})
        vt::test::WriteFileBytes(tmp / name, "x");
    fs::last_write_time(tmp / ".settings.conf.AbC123", fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(tmp / ".settings.conf.bak", fs::file_time_type::clock::now() - std::chrono::hours(1));
    OCAtomicFile::RemoveStaleTemporaries(target);
    EXPECT_FALSE(fs::exists(tmp / ".settings.conf.AbC123"));
    EXPECT_TRUE(fs::exists(tmp / ".settings.conf.XyZ789")); // may be a write in progress
    EXPECT_TRUE(fs::exists(tmp / ".settings.conf.bak"));   // not one of ours
    EXPECT_TRUE(fs::exists(tmp / "other.txt"));
}
