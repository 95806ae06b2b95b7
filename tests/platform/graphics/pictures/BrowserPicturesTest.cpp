#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <png.h>

#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureMakers.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/Browser.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;
namespace fs = std::filesystem;

namespace {

// Quadrants a turned or mirrored picture can't hide: red, blue, green, yellow.
void Quadrants(int x, int y, uint8_t* rgb)
{
    static const uint8_t colours[4][3] = {{230, 20, 20}, {20, 20, 230}, {20, 200, 20}, {240, 220, 20}};
    const uint8_t* c = colours[(y >= 8 ? 2 : 0) + (x >= 16 ? 1 : 0)];
    rgb[0] = c[0], rgb[1] = c[1], rgb[2] = c[2];
}

void FullChroma(jpeg_compress_struct& c)
{
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
}

std::string QuadrantsWebp(const std::string& exif)
{
    std::string bgra;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t rgb[3];
            Quadrants(x, y, rgb);
            bgra += char(rgb[2]), bgra += char(rgb[1]), bgra += char(rgb[0]), bgra += '\xff';
        }
    return MakeWebp(32, 16, bgra, exif);
}

// A stored mid grey beside pure red, for what colour chunks do to them.
std::string GreyAndRedPng(const ColourChunks& chunks)
{
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool red = x >= 16;
            rgb.insert(rgb.end(), {uint8_t(red ? 255 : 98), uint8_t(red ? 0 : 98), uint8_t(red ? 0 : 98)});
        }
    return MakePng(32, 16, rgb, chunks);
}

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[size_t(4 * (y * width + x))]; }
};

Screenshot ReadScreenshot(const fs::path& path)
{
    Screenshot shot;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return shot;
    image.format = PNG_FORMAT_RGBA;
    shot.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        shot.rgba.clear();
        return shot;
    }
    shot.width = int(image.width), shot.height = int(image.height);
    return shot;
}

} // namespace

// Each picture, read as the canvas shows it, equals what Chromium shows of the
// same file: turned by its orientation, its colours converted to sRGB.
// (Browsers show no TIFF, so TIFF orientations are compared with the
// references of the reader tests instead.)
TEST(BrowserPictures, PicturesLookAsChromiumShowsThem)
{
    const fs::path chromium = vt::test::FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";

    struct Case {
        std::string what, file, bytes;
    };
    std::vector<Case> cases;
    for (int orientation = 1; orientation <= 8; ++orientation)
        cases.push_back({"JPEG orientation " + std::to_string(orientation), "o" + std::to_string(orientation) + ".jpg",
                         MakeJpeg(32, 16, 3, Quadrants, ExifWithOrientation(orientation, orientation % 2), FullChroma)});
    // Chromium shows a WebP unturned whatever its EXIF chunk says (other
    // browsers turn it, as the canvas does), so only an upright one is compared.
    cases.push_back({"WebP", "upright.webp", QuadrantsWebp({})});
    ColourChunks linear;
    linear.gamma = 1.0;
    ColourChunks srgb;
    srgb.srgb = true;
    ColourChunks darker;
    darker.gamma = 0.6;
    cases.push_back({"PNG with linear samples", "linear.png", GreyAndRedPng(linear)});
    cases.push_back({"PNG marked sRGB", "srgb.png", GreyAndRedPng(srgb)});
    cases.push_back({"PNG with gamma 0.6", "gamma06.png", GreyAndRedPng(darker)});

    // One page: each picture at its natural size in a 40-pixel cell.
    constexpr int kCell = 40, kColumns = 8;
    vt::test::TempDir dir;
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                       "body{margin:0;background:#fff}img{position:absolute}</style></head><body>";
    for (size_t i = 0; i < cases.size(); ++i) {
        vt::test::WriteFileBytes(dir / cases[i].file, cases[i].bytes);
        html += "<img src=\"" + cases[i].file + "\" style=\"left:" + std::to_string(int(i) % kColumns * kCell) +
                "px;top:" + std::to_string(int(i) / kColumns * kCell) + "px\">";
    }
    html += "</body></html>";
    vt::test::WriteFileBytes(dir / "pictures.html", html);
    ASSERT_TRUE(vt::test::BrowserScreenshot(chromium, dir / "pictures.html", 400, 200, dir / "shot.png"));
    const Screenshot shot = ReadScreenshot(dir / "shot.png");
    ASSERT_GE(shot.width, kColumns * kCell);

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const CLtBitmap bmp = PictureCodecs::Read(Bytes(cases[i].bytes));
        const int left = int(i) % kColumns * kCell, top = int(i) / kColumns * kCell;
        ASSERT_LE(top + bmp.GetHeight(), shot.height);
        // The browser's picture ends where ours does: the cell's background
        // starts just right of and below it.
        const uint8_t* right = shot.At(left + bmp.GetWidth(), top);
        const uint8_t* below = shot.At(left, top + bmp.GetHeight());
        EXPECT_TRUE(right[0] == 255 && right[1] == 255 && right[2] == 255) << "the browser's picture is wider";
        EXPECT_TRUE(below[0] == 255 && below[1] == 255 && below[2] == 255) << "the browser's picture is taller";
        int worst = 0;
        for (int y = 0; y < bmp.GetHeight(); ++y)
            for (int x = 0; x < bmp.GetWidth(); ++x) {
                const uint8_t* ours = bmp.GetRow(y) + 4 * x; // B, G, R, A
                const uint8_t* theirs = shot.At(left + x, top + y);
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(ours[2 - c]) - int(theirs[c])));
            }
        EXPECT_LE(worst, 6);
    }
}
