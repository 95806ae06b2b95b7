#include "platform/common/OCAppPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

} // namespace

TEST(OCAppPaths, UserFoldersFollowXdg)
{
    vt::test::TempDir tmp;
    ScopedEnv config("XDG_CONFIG_HOME", (tmp / "cfg").c_str());
    ScopedEnv cache("XDG_CACHE_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", (tmp / "home").c_str());
    EXPECT_EQ(OCAppPaths::GetSettingsFolder(), tmp / "cfg/Tallowick/Veltora/1.0");
    EXPECT_EQ(OCAppPaths::GetCacheFolder(), tmp / "home/.cache/Tallowick/Veltora");
    EXPECT_EQ(OCAppPaths::GetTempExportFolder(), tmp / "home/.cache/Tallowick/Veltora/export");
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(OCAppPaths::GetUserDataFolder(), tmp / "home/.local/share/Tallowick/Veltora");
    }
    ScopedEnv dirs("XDG_CONFIG_DIRS", "/etc/a::relative:/etc/b");
    EXPECT_EQ(OCAppPaths::GetSystemConfigFolders(), (std::vector<fs::path>{"/etc/a", "/etc/b"}));
}

TEST(OCAppPaths, DataFolderPrefersTheEnvironment)
{
    vt::test::TempDir tmp;
    fs::create_directories(tmp / "own");
    fs::create_directories(tmp / "src/data");
    {
        ScopedEnv data("VT_DATA_DIR", (tmp / "own").c_str());
        EXPECT_EQ(OCAppPaths::GetDataFolder(), tmp / "own");
    }
    ScopedEnv noData("VT_DATA_DIR", (tmp / "does-not-exist").c_str());
    ScopedEnv source("VT_SOURCE_DIR", (tmp / "src").c_str());
    EXPECT_EQ(OCAppPaths::GetDataFolder(), tmp / "src/data");
    // Run from the build tree without any variable: the source tree's data/.
    ScopedEnv noSource("VT_SOURCE_DIR", nullptr);
    const fs::path found = OCAppPaths::GetDataFolder();
    EXPECT_TRUE(fs::is_directory(found / "strings")) << found;
}

TEST(OCAppPaths, DocumentsFolderFromUserDirs)
{
    vt::test::TempDir tmp;
    ScopedEnv config("XDG_CONFIG_HOME", (tmp / "cfg").c_str());
    ScopedEnv home("HOME", (tmp / "home").c_str());
    EXPECT_EQ(OCAppPaths::GetDocumentsFolder(), tmp / "home/Documents");
    fs::create_directories(tmp / "cfg");
    vt::test::WriteFileBytes(tmp / "cfg/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(OCAppPaths::GetDocumentsFolder(), tmp / "home/Dokumente");
    vt::test::WriteFileBytes(tmp / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
    EXPECT_EQ(OCAppPaths::GetDocumentsFolder(), fs::path("/srv/docs"));
}
