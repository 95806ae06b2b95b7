#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/JpegCodec.h"
#include "platform/graphics/pictures/PictureLimits.h"
#include "platform/graphics/pictures/PictureMakers.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "platform/kernel/MemoryManager.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

bool IsRed(const uint8_t* p) { return p[2] > 200 && p[1] < 60 && p[0] < 60; }

} // namespace

TEST(JpegVariants, ExifOrientationTurnsPhotosUpright)
{
    // 8 × 4, red in the top-left 4 × 2 quarter, the rest white.
    const auto pixel = [](int x, int y, uint8_t* p) {
        const bool red = x < 4 && y < 2;
        p[0] = 255, p[1] = p[2] = red ? 0 : 255;
    };
    struct Case {
        int orientation;
        Kernel::PixelSize size;
        int redX, redY; // a pixel inside the red quarter after turning
    } cases[] = {{1, {8, 4}, 1, 0}, {3, {8, 4}, 7, 3}, {6, {4, 8}, 3, 1}, {8, {4, 8}, 0, 7}, {2, {8, 4}, 7, 0}};
    for (bool little : {true, false})
        for (const Case& c : cases) {
            const std::string jpeg = MakeJpeg(8, 4, 3, pixel, ExifWithOrientation(c.orientation, little));
            const CLtBitmap bmp = JpegCodec::Read(Bytes(jpeg));
            ASSERT_EQ(bmp.Size(), c.size) << c.orientation;
            Kernel::PixelSize headerSize;
            EXPECT_TRUE(JpegCodec::ReadSize(Bytes(jpeg), headerSize));
            EXPECT_EQ(headerSize, c.size) << "the header tells the turned size";
            EXPECT_TRUE(IsRed(bmp.GetRow(c.redY) + 4 * c.redX)) << c.orientation << (little ? " II" : " MM");
        }
    // A damaged block is ignored.
    const std::string cut = ExifWithOrientation(6, true).substr(0, 20);
    EXPECT_EQ(ExifOrientation::Read(reinterpret_cast<const uint8_t*>(cut.data()), cut.size()), 1);
}

TEST(JpegVariants, CmykPicturesReadAsColour)
{
    // Inks are stored inverted, as the Adobe marker libjpeg writes for CMYK says: 255 is no ink.
    const std::string jpeg = MakeJpeg(4, 4, 4, [](int, int, uint8_t* p) {
        p[0] = 255; // no cyan
        p[1] = 0;   // full magenta
        p[2] = 0;   // full yellow
        p[3] = 255; // no black
    });
    const CLtBitmap bmp = JpegCodec::Read(Bytes(jpeg));
    EXPECT_TRUE(IsRed(bmp.GetRow(2) + 8));
    EXPECT_EQ(bmp.GetRow(2)[11], 255);
}

namespace {

// The bytes from the start of the picture data on: what turning must not touch.
std::string ScanData(const std::string& jpeg) { return jpeg.substr(jpeg.rfind("\xFF\xDA")); }

// JPEG bytes with one more Exif block put first, after the JFIF header.
std::string WithFirstExif(std::string jpeg, const std::string& payload)
{
    const size_t afterJfif = 4 + (size_t(uint8_t(jpeg[4])) << 8 | uint8_t(jpeg[5]));
    std::string segment("\xFF\xE1", 2);
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xFF);
    jpeg.insert(afterJfif, segment + payload);
    return jpeg;
}

CLtBitmap Turned(CLtBitmap bmp, int quarterTurns)
{
    bmp.Rotate(quarterTurns);
    return bmp;
}

} // namespace

TEST(PictureTurns, JpegsTurnByTheirOrientationAndKeepTheirPictureData)
{
    const auto pixel = [](int x, int y, uint8_t* p) { p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 60), p[2] = 90; };
    const std::string cases[] = {
        MakeJpeg(8, 4, 3, pixel),                                   // no Exif block: one is added
        MakeJpeg(8, 4, 3, pixel, ExifWithOrientation(6, true)),     // turned already, little-endian
        MakeJpeg(8, 4, 3, pixel, ExifWithOrientation(2, false)),    // mirrored, big-endian
        MakeJpeg(8, 4, 3, pixel, std::string("Exif\0\0MM\0*\0\0\0\x08\0\0\0\0\0\0", 20)), // a block without the field
        // Two blocks that disagree: after a turn to upright the second must not show through.
        WithFirstExif(MakeJpeg(8, 4, 3, pixel, ExifWithOrientation(6, false)), ExifWithOrientation(8, true)),
    };
    for (const std::string& jpeg : cases) {
        BitmapResource resource;
        resource.SetResourceData(jpeg);
        resource.SetEmbedding(true);
        const CLtBitmap shown = *resource.GetBitmap(true);
        for (int turn : {1, 2, 3, 4}) {
            ASSERT_TRUE(resource.ExifRotateRight()) << turn;
            EXPECT_EQ(ScanData(resource.GetResourceData()), ScanData(jpeg)) << "the picture data stays as it was";
            const CLtBitmap now = *resource.GetBitmap(true);
            ASSERT_EQ(now.Size(), Turned(shown, turn).Size()) << turn;
            EXPECT_EQ(MaxDifference(Straight(now), Straight(Turned(shown, turn))), 0) << turn;
        }
        ASSERT_TRUE(resource.ExifRotateLeft());
        EXPECT_EQ(MaxDifference(Straight(*resource.GetBitmap(true)), Straight(Turned(shown, -1))), 0);
    }
}

namespace {

// A picture with detail in every row, so that a cut shows where it falls.
void Stripes(int x, int y, uint8_t* p)
{
    p[0] = uint8_t(x * 4), p[1] = uint8_t(255 - y * 4), p[2] = uint8_t((x + y) * 2);
}

// A legal progressive script of `passes` successive-approximation steps for
// every coefficient band of every component: far more scans than any real file.
void ManyScans(jpeg_compress_struct& cinfo)
{
    static std::vector<jpeg_scan_info> scans;
    scans.clear();
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    constexpr int passes = 3;
    for (int c = 0; c < 3; ++c)
        for (int k = 1; k < 64; ++k)
            for (int al = passes - 1; al >= 0; --al)
                scans.push_back({1, {c, 0, 0, 0}, k, k, al == passes - 1 ? 0 : al + 1, al});
    cinfo.scan_info = scans.data();
    cinfo.num_scans = int(scans.size());
}

void Progressive(jpeg_compress_struct& cinfo) { jpeg_simple_progression(&cinfo); }

CPictureException::Cause CauseOf(const std::string& jpeg)
{
    try {
        JpegCodec::Read(Bytes(jpeg));
    } catch (const CPictureException& e) {
        return e.GetCause();
    }
    ADD_FAILURE() << "read";
    return CPictureException::kUnknownFormat;
}

} // namespace

// A browser shows the rows a cut-short file holds and grey below them; the
// picture says it is damaged, so that the import warns.
TEST(JpegVariants, ACutShortFileShowsWhatItHoldsAndIsMarkedDamaged)
{
    for (auto* configure : {static_cast<void (*)(jpeg_compress_struct&)>(nullptr), &Progressive}) {
        const std::string whole = MakeJpeg(64, 64, 3, Stripes, {}, configure);
        const CLtBitmap full = JpegCodec::Read(Bytes(whole));
        EXPECT_FALSE(full.IsDamaged());
        const CLtBitmap cut = JpegCodec::Read(Bytes(whole.substr(0, whole.size() * 2 / 3)));
        ASSERT_EQ(cut.Size(), full.Size());
        EXPECT_TRUE(cut.IsDamaged()) << (configure ? "progressive" : "baseline");
        if (!configure) { // the first rows are whole, the last are grey
            for (int x = 0; x < 64; x += 9)
                EXPECT_EQ(std::memcmp(cut.GetRow(0) + 4 * x, full.GetRow(0) + 4 * x, 4), 0) << x;
            const uint8_t* last = cut.GetRow(63) + 4 * 40;
            EXPECT_NEAR(last[0], 128, 2);
            EXPECT_NEAR(last[2], 128, 2);
        }
    }
    // Cut inside the header nothing can be shown.
    EXPECT_EQ(CauseOf(MakeJpeg(16, 16, 3, Stripes).substr(0, 100)), CPictureException::kTruncated);
}

TEST(JpegVariants, AFileOfEndlessScansIsRefused)
{
    EXPECT_NO_THROW(JpegCodec::Read(Bytes(MakeJpeg(32, 32, 3, Stripes, {}, &Progressive))));
    EXPECT_EQ(CauseOf(MakeJpeg(32, 32, 3, Stripes, {}, &ManyScans)), CPictureException::kCorrupt);
}

// Pictures larger than a page shows are decoded at a reduced size, keeping their printed size.
TEST(JpegVariants, PicturesBeyondTheLimitAreDecodedReduced)
{
    struct RestoreCap {
        ~RestoreCap() { MemoryManager::SetMemoryCap(0); }
    } restore;
    MemoryManager::SetMemoryCap(uint64_t(16) << 20); // a million pixels at most
    ASSERT_EQ(PictureLimits::MaxDecodedPixels(), int64_t(1) << 20);
    const std::string jpeg = MakeJpeg(2000, 1000, 3, Stripes, {}, [](jpeg_compress_struct& c) {
        c.density_unit = 1, c.X_density = 300, c.Y_density = 300;
    });
    const CLtBitmap reduced = JpegCodec::Read(Bytes(jpeg));
    EXPECT_EQ(reduced.Size(), (Kernel::PixelSize{1000, 500}));
    EXPECT_DOUBLE_EQ(reduced.GetXResolution(), 150);
    Kernel::PixelSize headerSize;
    ASSERT_TRUE(JpegCodec::ReadSize(Bytes(jpeg), headerSize));
    EXPECT_EQ(headerSize, reduced.Size()) << "the header tells the size reading gives";
    // Formats without reduced decoding refuse such a picture.
    EXPECT_THROW(PictureLimits::CheckDeclaredSize(2000, 1000, 1 << 20), CPictureException);
}

// The import takes a damaged picture as far as it decodes and says so, for the program to warn.
TEST(JpegVariants, ImportingADamagedPictureIsReported)
{
    struct Manager : FilterManager {
        mutable int damaged = 0;
        void OnDamagedPicture(const std::filesystem::path&) const override { ++damaged; }
    } manager;
    const std::string whole = MakeJpeg(64, 64, 3, Stripes);
    const std::string cut = whole.substr(0, whole.size() * 2 / 3);
    EXPECT_TRUE(manager.Import(whole, OCGuid()));
    EXPECT_EQ(manager.damaged, 0);
    const std::string cutPath = ::testing::TempDir() + "/cut.jpg";
    ASSERT_TRUE(PictureCodecs::WriteWholeFile(cutPath, cut));
    for (const auto& import : {std::function<Kernel::CPtr<DocResource>()>([&] { return manager.Import(cutPath, true); }),
                               std::function<Kernel::CPtr<DocResource>()>(
                                   [&] { return manager.Import(cut, OCGuid()); })}) {
        const int before = manager.damaged;
        EXPECT_TRUE(import());
        EXPECT_EQ(manager.damaged, before + 1);
    }
}
