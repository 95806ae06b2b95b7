#include "document/core/CFileLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(CFileLock, AHeldFileRefusesOtherWritersUntilReleased)
{
    vt::test::TempDir dir;
    const auto file = dir / "site.vtp";
    vt::test::WriteFileBytes(file, "x");
    EXPECT_TRUE(CFileLock::CanWrite(file));
    EXPECT_TRUE(CFileLock::CanWrite(dir / "missing.vtp")) << "nothing holds a file that does not exist";

    CFileLock lock;
    lock.SetPath(file);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(CFileLock::CanWrite(file));

    // Two readers may hold the file; neither may then replace it.
    CFileLock second;
    second.SetPath(file);
    EXPECT_TRUE(second.IsLocked());
    second.Release();

    lock.Unlock();
    EXPECT_TRUE(CFileLock::CanWrite(file));
    EXPECT_EQ(lock.GetPath(), file) << "unlocking keeps the path for the relock";
    lock.Lock();
    EXPECT_FALSE(CFileLock::CanWrite(file));
    lock.SetPath({});
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(CFileLock::CanWrite(file));
}

TEST(CFileLock, AMissingFileLeavesNothingLocked)
{
    vt::test::TempDir dir;
    CFileLock lock;
    lock.SetPath(dir / "missing.vtp");
    EXPECT_FALSE(lock.IsLocked());
    lock.Unlock(); // never locked: nothing happens
    EXPECT_EQ(lock.GetPath(), dir / "missing.vtp");
}
