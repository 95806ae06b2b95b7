#include "app/RecentFileList.h"

#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(RecentFileList, MostRecentFirstTrimmedAndKeptInTheRegistry)
{
    vt::test::TempDir dir;
    RecentFileList list(3);
    for (const char* name : {"a.vtp", "b.vtp", "c.vtp", "b.vtp", "d.vtp"})
        list.Add(dir / name);
    list.Add({});
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(list.GetPaths(), (Paths{dir / "d.vtp", dir / "b.vtp", dir / "c.vtp"}));

    {
        OCRegistry registry(L"Test", {dir / "user.conf"}, false);
        ASSERT_TRUE(list.WriteList(registry));
    }
    list.Remove(dir / "b.vtp");
    EXPECT_EQ(list.GetPaths(), (Paths{dir / "d.vtp", dir / "c.vtp"}));

    OCRegistry registry(L"Test", {dir / "user.conf"}, false);
    RecentFileList read(3);
    read.ReadList(registry);
    EXPECT_EQ(read.GetPaths(), (Paths{dir / "d.vtp", dir / "b.vtp", dir / "c.vtp"}));
    // A shorter list writes empty entries over the old ones.
    ASSERT_TRUE(list.WriteList(registry));
    read.ReadList(registry);
    EXPECT_EQ(read.GetPaths(), list.GetPaths());
}
