#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <tiffio.h>

#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/TiffCodec.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

// A TIFF file written by libtiff into a temporary file and read back as bytes.
// `fields` sets the tags; `rows` gives each stored row's bytes.
std::string MakeTiff(uint32_t w, uint32_t h, const std::function<void(TIFF*)>& fields,
                     const std::function<std::string(uint32_t)>& rows)
{
    // Tests run side by side: each writes into a folder of its own.
    const vt::test::TempDir dir;
    const std::string path = (dir / "variant.tif").string();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h);
    fields(tif);
    for (uint32_t y = 0; y < h; ++y) {
        std::string row = rows(y);
        TIFFWriteScanline(tif, row.data(), y, 0);
    }
    TIFFClose(tif);
    return PictureCodecs::ReadFileBytes(path);
}

void Rgb8(TIFF* tif)
{
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
}

// Pixel as R, G, B.
std::vector<int> Rgb(const CLtBitmap& bmp, int x, int y)
{
    const uint8_t* p = bmp.GetRow(y) + 4 * x;
    return {p[2], p[1], p[0]};
}

} // namespace

// A viewer shows every orientation upright: the stored rows of each are the
// upright picture (3 wide, 2 high, six colours) laid out as the tag says.
TEST(TiffVariants, EveryOrientationShowsUpright)
{
    constexpr int W = 3, H = 2;
    const auto colour = [](int x, int y) { return std::vector<int>{x * 100, y * 200, 50 + x * 20 + y * 80}; };
    // Which upright pixel each stored (row, column) holds, by orientation.
    const std::function<std::pair<int, int>(int r, int c)> stored[9] = {
        {},
        [](int r, int c) { return std::pair{c, r}; },                 // 1 top-left
        [](int r, int c) { return std::pair{W - 1 - c, r}; },         // 2 mirrored
        [](int r, int c) { return std::pair{W - 1 - c, H - 1 - r}; }, // 3 upside down
        [](int r, int c) { return std::pair{c, H - 1 - r}; },         // 4 flipped
        [](int r, int c) { return std::pair{r, c}; },                 // 5 rows are the left side, top first
        [](int r, int c) { return std::pair{W - 1 - r, c}; },         // 6 rows are the right side, top first
        [](int r, int c) { return std::pair{W - 1 - r, H - 1 - c}; }, // 7 rows are the right side, bottom first
        [](int r, int c) { return std::pair{r, H - 1 - c}; },         // 8 rows are the left side, bottom first
    };
    for (int o = 1; o <= 8; ++o) {
        const bool sideways = o >= 5;
        const uint32_t sw = sideways ? H : W, sh = sideways ? W : H;
        const std::string tiff = MakeTiff(
            sw, sh,
            [&](TIFF* tif) {
                Rgb8(tif);
                TIFFSetField(tif, TIFFTAG_ORIENTATION, o);
            },
            [&](uint32_t r) {
                std::string row;
                for (uint32_t c = 0; c < sw; ++c) {
                    const auto [x, y] = stored[o](int(r), int(c));
                    for (int v : colour(x, y))
                        row += char(v);
                }
                return row;
            });
        const CLtBitmap bmp = TiffCodec::Read(Bytes(tiff));
        ASSERT_EQ(bmp.Size(), (Kernel::PixelSize{W, H})) << "orientation " << o;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                EXPECT_EQ(Rgb(bmp, x, y), colour(x, y)) << "orientation " << o << " at " << x << "," << y;
    }
}

// Samples that libtiff's RGBA interface does not read, each as a viewer
// scales it to the 8-bit display: a dark, a middle and a light sample.
TEST(TiffVariants, SamplesOfEveryDepthAndFormatRead)
{
    const auto put = [](std::string& row, const void* v, size_t n) { row.append(static_cast<const char*>(v), n); };
    struct Case {
        const char* what;
        uint16_t bits, format, photometric, samples;
        std::function<std::string(int level)> sample; // one pixel's samples of level 0, 1, 2
        std::vector<std::vector<int>> shown;           // R, G, B of each level
    } cases[] = {
        {"signed 16-bit grey: the most negative is black", 16, SAMPLEFORMAT_INT, PHOTOMETRIC_MINISBLACK, 1,
         [&](int l) { std::string s; const int16_t v[] = {-32768, 0, 32767}; put(s, &v[l], 2); return s; },
         {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}},
        {"unsigned 32-bit grey", 32, SAMPLEFORMAT_UINT, PHOTOMETRIC_MINISBLACK, 1,
         [&](int l) { std::string s; const uint32_t v[] = {0, 0x80000000u, 0xFFFFFFFFu}; put(s, &v[l], 4); return s; },
         {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}},
        {"floating-point grey from 0 to 1", 32, SAMPLEFORMAT_IEEEFP, PHOTOMETRIC_MINISBLACK, 1,
         [&](int l) { std::string s; const float v[] = {-1.0f, 0.5f, 2.0f}; put(s, &v[l], 4); return s; },
         {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}},
        {"16-bit inks: none, full magenta and yellow (red), full black", 16, SAMPLEFORMAT_UINT,
         PHOTOMETRIC_SEPARATED, 4,
         [&](int l) {
             std::string s;
             const uint16_t v[3][4] = {{0, 0, 0, 0}, {0, 65535, 65535, 0}, {0, 0, 0, 65535}};
             put(s, v[l], 8);
             return s;
         },
         {{255, 255, 255}, {255, 0, 0}, {0, 0, 0}}},
        {"16-bit colour", 16, SAMPLEFORMAT_UINT, PHOTOMETRIC_RGB, 3,
         [&](int l) {
             std::string s;
             const uint16_t v[3][3] = {{65535, 0, 0}, {0, 32896, 0}, {0, 0, 65535}};
             put(s, v[l], 6);
             return s;
         },
         {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}}},
    };
    for (const Case& c : cases) {
        const std::string tiff = MakeTiff(
            3, 1,
            [&](TIFF* tif) {
                TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, c.bits);
                TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, c.format);
                TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, c.photometric);
                TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, c.samples);
                TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
            },
            [&](uint32_t) { return c.sample(0) + c.sample(1) + c.sample(2); });
        const CLtBitmap bmp = TiffCodec::Read(Bytes(tiff));
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(Rgb(bmp, level, 0), c.shown[size_t(level)]) << c.what << ", level " << level;
    }
}

// 12-bit samples packed across bytes: 0x000, 0x800, 0xFFF, 0x123.
TEST(TiffVariants, TwelveBitSamplesRead)
{
    const std::string tiff = MakeTiff(
        4, 1,
        [](TIFF* tif) {
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 12);
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        },
        [](uint32_t) { return std::string("\x00\x08\x00\xFF\xF1\x23", 6); });
    const CLtBitmap bmp = TiffCodec::Read(Bytes(tiff));
    EXPECT_EQ(Rgb(bmp, 0, 0)[0], 0);
    EXPECT_EQ(Rgb(bmp, 1, 0)[0], 128);
    EXPECT_EQ(Rgb(bmp, 2, 0)[0], 255);
    EXPECT_EQ(Rgb(bmp, 3, 0)[0], 0x12);
}
