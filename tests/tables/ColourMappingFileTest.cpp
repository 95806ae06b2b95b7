// The colour-mapping data file: its folder and name from the settings, with
// their defaults.
#include "platform/common/OCAppPaths.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/ColourMappingFile.h"

#include <gtest/gtest.h>

TEST(ColourMappingFile, FolderAndNameComeFromTheSettingsOrTheirDefaults)
{
    vt::test::TempDir dir;
    OCRegistry installation(L"install", {dir / "install.conf"}, false);
    OCRegistry user(L"user", {dir / "user.conf"}, false);
    EXPECT_EQ(ColourMappingFile::ColourMappingFilePath(&installation, &user),
              OCAppPaths::GetDataFolder() / "CMYK.DAT");

    installation.Set(L"Directories", L"General", L"/opt/colour");
    user.Set(L"Files", L"CMYK_File", L"press.dat");
    user.Set(L"Files", L"CMYK_File1", L"proof.dat");
    EXPECT_EQ(ColourMappingFile::ColourMappingFilePath(&installation, &user), std::filesystem::path("/opt/colour/press.dat"));

    std::wstring name = L"kept";
    EXPECT_TRUE(ColourMappingFile::GetColourMappingFileName(name, 1, &user));
    EXPECT_EQ(name, L"proof.dat");
    name = L"kept";
    EXPECT_FALSE(ColourMappingFile::GetColourMappingFileName(name, 2, &user));
    EXPECT_EQ(name, L"kept");
}
