#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/JpegCodec.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

// A w × h JPEG of `components` (3: RGB, 4: CMYK as given) filled by `pixel`,
// with an optional APP1 payload.
template <class Pixel>
std::string MakeJpeg(int w, int h, int components, Pixel pixel, const std::string& app1 = {})
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    if (!app1.empty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(app1.data()), unsigned(app1.size()));
    std::vector<uint8_t> row(size_t(w * components));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixel(x, y, &row[size_t(x * components)]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// An Exif payload holding only an orientation, in little- or big-endian order.
std::string ExifWithOrientation(int orientation, bool little)
{
    std::string s("Exif\0\0", 6);
    const auto put16 = [&](uint32_t v) {
        s += little ? char(v & 0xFF) : char(v >> 8);
        s += little ? char(v >> 8) : char(v & 0xFF);
    };
    const auto put32 = [&](uint32_t v) {
        if (little) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        } else {
            put16(v >> 16);
            put16(v & 0xFFFF);
        }
    };
    s += little ? "II" : "MM";
    put16(42);
    put32(8);
    put16(1);                       // one entry
    put16(0x0112), put16(3), put32(1); // orientation, SHORT, one value
    put16(uint32_t(orientation)), put16(0);
    put32(0);
    return s;
}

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
