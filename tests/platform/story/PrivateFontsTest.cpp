#include "platform/story/PrivateFonts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(PrivateFonts, OnlyRealFontsAreInstalledUnderOurOwnNames)
{
    vt::test::TempDir dir;
    const fs::path folder = dir / "fonts";
    EXPECT_FALSE(Story::InstallPrivateFont("not a font at all", folder));
    EXPECT_FALSE(Story::InstallPrivateFont("", folder));
    EXPECT_FALSE(Story::InstallPrivateFont(std::string(Story::kMaxPrivateFontBytes + 1, 'x'), folder));
    EXPECT_TRUE(fs::is_empty(folder)) << "a refused font leaves no file behind";

    const std::string font = vt::test::ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_FALSE(font.empty());
    EXPECT_TRUE(Story::InstallPrivateFont(font, folder));
    EXPECT_TRUE(Story::InstallPrivateFont(font, folder)) << "the same data twice is one file";
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(e.path().extension(), ".bin");
    }
    EXPECT_EQ(files, 1);

    EXPECT_TRUE(Story::IsFontAvailable(L"DejaVu Sans"));
    EXPECT_FALSE(Story::IsFontAvailable(L"No Such Face Anywhere 7731"));
    EXPECT_FALSE(Story::IsFontAvailable(L""));
}
