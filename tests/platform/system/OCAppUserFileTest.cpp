#include "platform/system/OCAppUserFile.h"

#include "platform/common/OCAppPaths.h"
#include "platform/system/OCAppRegistry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class OCAppUserFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A company of its own keeps these settings apart from other tests.
        ASSERT_TRUE(OCAppRegistry::Instance().InitInstance(L"Software\\UserFileTest", L"Software\\UserFileTest\\Common",
                                                           L"Veltora", L"1.0", L"Misc"));
        OCAppUserFile::Instance().InitInstance("/opt/veltora", L"UserFileTest", L"Veltora", L"1.0");
        m_root = OCAppPaths::GetDataHome() / "UserFileTest/Veltora/1.0";
    }
    fs::path m_root;
};

} // namespace

TEST_F(OCAppUserFileTest, FilesAndFoldersDefaultBelowTheUserRoot)
{
    OCAppUserFile& files = OCAppUserFile::Instance();
    EXPECT_EQ(files.GetUserAppRoot(), m_root);
    EXPECT_EQ(files.GetInstallRoot(), fs::path("/opt/veltora"));
    EXPECT_EQ(files.GetUserDocProduct().filename(), "Veltora");

    const fs::path settings = files.GetUserRegFile(L"Directories", L"Attributes", L"Data\\Attributes.zip");
    EXPECT_EQ(settings, m_root / "Data/Attributes.zip");
    EXPECT_TRUE(fs::is_directory(m_root / "Data"));

    const fs::path palettes = files.GetUserRegFolder(L"Directories", L"PalettesDir", true);
    EXPECT_EQ(palettes, m_root / "Palettes");
    EXPECT_TRUE(fs::is_directory(palettes));
    // Recorded, so that it can be read back (and moved) through the settings.
    EXPECT_EQ(OCAppRegistry::Instance().GetRegistry(0)->GetString(L"Directories", L"PalettesDir"),
              (m_root / "Palettes/").wstring());

    EXPECT_EQ(files.GetUserRegFolderWithDef(L"Directories", L"UserDetailSets", L"User Details", false),
              m_root / "User Details");
    EXPECT_EQ(files.GetUserFolderName(L"Recent", true), m_root / "Recent");
    EXPECT_TRUE(fs::is_directory(m_root / "Recent"));
}

TEST_F(OCAppUserFileTest, RecordedPlacesWinAndDefaultsStayInside)
{
    vt::test::TempDir elsewhere;
    OCRegistry* reg = OCAppRegistry::Instance().GetRegistry(0);
    reg->Set(L"Directories", L"Templates", (elsewhere / "tpl/").wstring());
    reg->Set(L"Misc", L"Variables", (elsewhere / "v/vars.zip").wstring());
    OCAppUserFile& files = OCAppUserFile::Instance();
    EXPECT_EQ(files.GetUserRegFolder(L"Directories", L"Templates", true), elsewhere / "tpl/");
    EXPECT_TRUE(fs::is_directory(elsewhere / "tpl"));
    EXPECT_EQ(files.GetUserRegFile(L"Misc", L"Variables", L"Data\\Variables.zip"), elsewhere / "v/vars.zip");

    EXPECT_TRUE(files.GetUserRegFile(L"Misc", L"Escape", L"..\\..\\outside.zip").empty());
    EXPECT_TRUE(files.GetUserFolderName(L"/etc", false).empty());
    EXPECT_TRUE(files.GetUserRegFolderWithDef(L"Directories", L"Bad", L"a/../../b", true).empty());
}
