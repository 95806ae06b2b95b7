#include "attributes/tables/AppFillTableBitmap.h"
#include "attributes/tables/CFillBitmapThumbnail.h"
#include "attributes/tables/FillBitmap.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "support/TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace OrvelGDI;

namespace {

void RegisterGalleryClasses()
{
    static const bool done = (RegisterGraphicsClasses(), RegisterFillTableClasses(), true);
    (void)done;
}

void WritePng(const fs::path& file, int w, int h)
{
    fs::create_directories(file.parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, file.string().c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

void PutLE32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A 2 x 2 24-bit BMP picture.
std::string SmallBmp()
{
    std::string bmp = "BM";
    const uint32_t rowBytes = 8, pixels = rowBytes * 2;
    PutLE32(bmp, 54 + pixels);
    PutLE32(bmp, 0);
    PutLE32(bmp, 54);
    PutLE32(bmp, 40);
    PutLE32(bmp, 2);
    PutLE32(bmp, 2);
    bmp += std::string("\x01\x00\x18\x00", 4);
    PutLE32(bmp, 0);
    PutLE32(bmp, pixels);
    PutLE32(bmp, 2835);
    PutLE32(bmp, 2835);
    PutLE32(bmp, 0);
    PutLE32(bmp, 0);
    for (int row = 0; row < 2; ++row)
        bmp += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    return bmp;
}

std::string Block(const std::string& bytes)
{
    std::string out;
    PutLE32(out, uint32_t(bytes.size()));
    return out + bytes;
}

struct Gallery {
    vt::test::TempDir dir;
    AppFillTableBitmap table;
    Gallery()
    {
        RegisterGalleryClasses();
        fs::create_directories(dir / "shipped/thumbs/Nature");
        fs::create_directories(dir / "user/thumbs");
        table.SetFolders(dir / "shipped/thumbs", dir / "shipped/pictures", dir / "user/thumbs", dir / "user/pictures");
    }
};

} // namespace

TEST(BitmapGallery, ALoadedPictureBecomesASmallThumbnailThatSavesAndReadsBack)
{
    RegisterGalleryClasses();
    vt::test::TempDir dir;
    WritePng(dir / "pics/Sky.png", 400, 100);
    CFillBitmapThumbnail entry;
    ASSERT_TRUE(entry.SetFile(dir / "pics/Sky.png", dir / "pics"));
    ASSERT_TRUE(entry.GetThumbnail());
    // 400 x 100 fits 85 x 64 at 85 x 21.
    EXPECT_EQ(entry.GetThumbnail()->GetWidth(), 85);
    EXPECT_EQ(entry.GetThumbnail()->GetHeight(), 21);
    EXPECT_FALSE(entry.IsTiled());
    EXPECT_EQ(entry.GetDisplayName(), L"Sky.png");
    EXPECT_EQ(entry.GetFileName(), dir / "pics/Sky.png");

    ASSERT_TRUE(SaveThumbnail(dir / "t/Sky_png.thm", entry));
    CFillBitmapThumbnail read;
    read.SetFolder(dir / "pics");
    ASSERT_TRUE(LoadThumbnail(dir / "t/Sky_png.thm", read, false));
    EXPECT_EQ(read.GetFileName(), dir / "pics/Sky.png");
    ASSERT_TRUE(read.GetThumbnail());
    EXPECT_EQ(read.GetThumbnail()->GetWidth(), 85);
    EXPECT_TRUE(read.IsEqual(entry));

    CFillBitmapThumbnail namesOnly;
    ASSERT_TRUE(LoadThumbnail(dir / "t/Sky_png.thm", namesOnly, true));
    EXPECT_FALSE(namesOnly.GetThumbnail());
    EXPECT_EQ(namesOnly.GetDisplayName(), L"Sky.png");

    CFillBitmapThumbnail notAPicture;
    vt::test::WriteFileBytes(dir / "pics/notes.png", "not a picture");
    EXPECT_FALSE(notAPicture.SetFile(dir / "pics/notes.png"));
}

TEST(BitmapGallery, ThePlainThumbnailFormReadsAndRefusesShortFiles)
{
    RegisterGalleryClasses();
    vt::test::TempDir dir;
    const std::string whole = Block("C:\\Fills\\Rock.bmp") + Block("Rock.bmp") + Block(SmallBmp());
    vt::test::WriteFileBytes(dir / "rock.thm", whole);
    CFillBitmapThumbnail entry;
    ASSERT_TRUE(LoadThumbnail(dir / "rock.thm", entry, false));
    EXPECT_EQ(entry.GetDisplayName(), L"Rock.bmp");
    ASSERT_TRUE(entry.GetThumbnail());
    EXPECT_EQ(entry.GetThumbnail()->GetBitsPerPixel(), 24);
    EXPECT_EQ(entry.GetFileTitle(), L"Rock");

    // An empty file name is allowed; lengths beyond the file, or a cut, are not.
    vt::test::WriteFileBytes(dir / "empty.thm", Block("") + Block("x") + Block(SmallBmp()));
    CFillBitmapThumbnail empty;
    EXPECT_TRUE(LoadThumbnail(dir / "empty.thm", empty, false));
    for (const std::string& bad : {whole.substr(0, whole.size() - 10), std::string("\xFF\xFF\xFF\x7F", 4) + "abc",
                                   whole.substr(0, 2)}) {
        vt::test::WriteFileBytes(dir / "bad.thm", bad);
        CFillBitmapThumbnail damaged;
        EXPECT_FALSE(LoadThumbnail(dir / "bad.thm", damaged, false));
    }
}

TEST(BitmapGallery, CategoriesAndUserFillsLiveInTheirFolders)
{
    Gallery g;
    ASSERT_EQ(g.table.GetCategories(), std::vector<std::wstring>{L"Nature"});
    WritePng(g.dir / "elsewhere/Leaf.png", 20, 20);
    // The shipped category gets a shipped entry.
    CFillBitmapThumbnail shipped;
    ASSERT_TRUE(shipped.SetFile(g.dir / "elsewhere/Leaf.png", g.dir / "elsewhere"));
    ASSERT_TRUE(SaveThumbnail(g.dir / "shipped/thumbs/Nature/Leaf_png.thm", shipped));

    const int mine = g.table.AddCategory(L"Mine");
    ASSERT_EQ(mine, 1);
    EXPECT_TRUE(fs::is_directory(g.dir / "user/thumbs/Mine"));
    WritePng(g.dir / "user/pictures/Stone.jpg.png", 30, 10);
    ASSERT_TRUE(g.table.AddFill(g.dir / "user/pictures/Stone.jpg.png", true, mine));
    EXPECT_TRUE(fs::exists(g.dir / "user/thumbs/Mine/Stone.jpg_png.thm"));
    EXPECT_FALSE(g.table.AddFill(g.dir / "missing.png", false, mine));

    // A new run lists both categories and loads one at a time.
    AppFillTableBitmap again;
    again.SetFolders(g.dir / "shipped/thumbs", g.dir / "shipped/pictures", g.dir / "user/thumbs", g.dir / "user/pictures");
    EXPECT_EQ(again.GetCategories(), (std::vector<std::wstring>{L"Nature", L"Mine"}));
    again.LoadCategory(L"Nature", false);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetPictureFileName(0), g.dir / "shipped/pictures/Nature/Leaf.png");
    EXPECT_EQ(again.GetThumbnailFileName(0, true), g.dir / "shipped/thumbs/Nature/Leaf_png.thm");
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->SetFileName("/some/where/LEAF.png");
    EXPECT_EQ(again.FindByResourceTitle(resource.get()), 0);
    EXPECT_EQ(again.FindByResourceTitle(FillBitmap()), -1);
    // Shipped fills and their category stay.
    EXPECT_EQ(again.DeleteFill(0), 1);
    again.DeleteCategory(0);
    EXPECT_EQ(again.GetCategories().size(), 2u);

    again.LoadCategory(L"mine", false);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(static_cast<CFillBitmapThumbnail*>(again.GetFill(0))->GetTag(), 1);
    EXPECT_EQ(again.GetThumbnailFileName(0, true), g.dir / "user/thumbs/Mine/Stone.jpg_png.thm");
    EXPECT_EQ(again.DeleteFill(0), 0);
    EXPECT_FALSE(fs::exists(g.dir / "user/thumbs/Mine/Stone.jpg_png.thm"));
    again.DeleteCategory(1);
    EXPECT_EQ(again.GetCategories(), std::vector<std::wstring>{L"Nature"});
    EXPECT_FALSE(fs::exists(g.dir / "user/thumbs/Mine"));
}

TEST(BitmapGallery, CategoryNamesNeverLeaveTheUserFolder)
{
    Gallery g;
    fs::create_directories(g.dir / "user/keep");
    vt::test::WriteFileBytes(g.dir / "user/keep/a.thm", "x");
    for (const wchar_t* name : {L"../keep", L"..", L"", L"a/b", L"a\\b"})
        EXPECT_EQ(g.table.AddCategory(name), -1) << std::wstring(name).size();
    g.table.LoadCategory(L"../keep", false);
    EXPECT_EQ(g.table.GetCount(), 0);
    EXPECT_TRUE(fs::exists(g.dir / "user/keep/a.thm"));
}
