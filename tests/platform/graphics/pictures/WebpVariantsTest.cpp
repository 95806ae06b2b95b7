#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/WebpCodec.h"
#include "platform/graphics/pictures/PictureMakers.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

// A lossless 8 × 4 WebP, red in its top-left 4 × 2 quarter, with an EXIF chunk when given.
std::string MakeWebp(const std::string& exif)
{
    std::string pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pixels += x < 4 && y < 2 ? std::string("\0\0\xff\xff", 4) : std::string("\xff\xff\xff\xff", 4);
    return picturetest::MakeWebp(8, 4, pixels, exif);
}

bool IsRed(const CLtBitmap& bmp, int x, int y)
{
    const uint8_t* p = bmp.GetRow(y) + 4 * x;
    return p[2] > 200 && p[1] < 60 && p[0] < 60;
}

} // namespace

// As with their JPEGs, cameras and phones record how to turn the picture; the
// EXIF chunk holds the TIFF block alone, or (some writers) after "Exif\0\0".
TEST(WebpVariants, ExifOrientationTurnsPicturesUpright)
{
    struct Case {
        const char* what;
        std::string exif;
        Kernel::PixelSize size;
        int redX, redY;
    } cases[] = {
        {"no EXIF chunk", "", {8, 4}, 0, 0},
        {"upright", ExifWithOrientation(1, true).substr(6), {8, 4}, 0, 0},
        {"turned a quarter clockwise", ExifWithOrientation(6, true).substr(6), {4, 8}, 3, 0},
        {"upside down, big-endian", ExifWithOrientation(3, false).substr(6), {8, 4}, 7, 3},
        {"a quarter anticlockwise, with the marker's prefix", ExifWithOrientation(8, true), {4, 8}, 0, 7},
        {"a damaged block", ExifWithOrientation(6, true).substr(6, 10), {8, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string webp = MakeWebp(c.exif);
        const CLtBitmap bmp = WebpCodec::Read(Bytes(webp));
        ASSERT_EQ(bmp.Size(), c.size) << c.what;
        Kernel::PixelSize headerSize;
        EXPECT_TRUE(PictureCodecs::ReadSize(Bytes(webp), headerSize));
        EXPECT_EQ(headerSize, c.size) << c.what << ": the header tells the turned size";
        EXPECT_TRUE(IsRed(bmp, c.redX, c.redY)) << c.what;
    }
}
