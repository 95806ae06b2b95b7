#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CPdfRC.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/CWarpResampler.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace OrvelGDI;
using vt::test::MatchesGolden;

namespace {

// Premultiplied 32-bit pixels, row by row.
struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;
};

Picture Checkerboard(int size, int square, uint32_t a, uint32_t b)
{
    Picture p{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p.pixels[static_cast<size_t>(y) * size + x] = ((x / square + y / square) % 2) ? a : b;
    return p;
}

CWarpMesh Envelope(const CRect& box, int style)
{
    CWarpMesh mesh;
    EXPECT_TRUE(mesh.Create(1, 1, box));
    EXPECT_TRUE(mesh.SetFromO2DEnvelopeStyle(style));
    return mesh;
}

// One pixel is 1000 units; the picture fills `box` under the mesh of that box.
std::unique_ptr<CAlphaBitmapRC> DrawWarped(const Picture& p, const CRect& box, int style, int w, int h)
{
    auto rc = std::make_unique<CAlphaBitmapRC>(w, h);
    rc->SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    const CWarpMesh mesh = Envelope(box, style);
    rc->PushMesh(&mesh);
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(p.pixels.data()), p.width, p.height, p.width * 4, box.left,
                   box.top, box.right, box.bottom);
    rc->PopMesh();
    return rc;
}

int Channel(uint32_t p, int shift)
{
    return static_cast<int>((p >> shift) & 0xFF);
}

} // namespace

TEST(WarpResample, CheckerboardThroughAnArchMatchesTheGolden)
{
    const Picture board = Checkerboard(32, 4, 0xFF1040C0u, 0xFFF0D020u);
    auto rc = DrawWarped(board, CRect(10000, 15000, 90000, 65000), O2DEnvelopeStyle::kArchUp, 100, 70);
    // Resampled pixels are stable to a step; edges are antialiased.
    EXPECT_TRUE(MatchesGolden(*rc, "warp", 2));
}

TEST(WarpResample, SamplesBetweenPixelsAndFadesTheOutline)
{
    // Two pixels, black and white, stretched over 80 device pixels: the
    // samples between their centres are shades of grey, not a hard step.
    const Picture two{2, 1, {0xFF000000u, 0xFFFFFFFFu}};
    auto rc = DrawWarped(two, CRect(10000, 10000, 90000, 50000), O2DEnvelopeStyle::kArchUp, 100, 60);
    int greys = 0;
    for (int x = 10; x < 90; ++x) {
        const int g = Channel(rc->GetPixel(x, 30), 8);
        greys += g > 30 && g < 225;
    }
    EXPECT_GT(greys, 20);

    // Along the arched edges the outline's pixels are partly covered, and
    // keep the picture's colour (a grey) under that cover.
    int partial = 0;
    for (int x = 10; x < 90; ++x)
        for (int y = 0; y < 60; ++y) {
            const uint32_t p = rc->GetPixel(x, y);
            const int a = Channel(p, 24);
            if (a > 0 && a < 255) {
                ++partial;
                if (a > 32) { // faint pixels lose precision to the premultiplying
                    EXPECT_NEAR(Channel(p, 16), Channel(p, 0), 2) << x << "," << y;
                }
            }
        }
    EXPECT_GT(partial, 40);
}

TEST(WarpResample, ShrinkingAveragesInsteadOfAliasing)
{
    // A one-pixel checkerboard shown at a quarter of its size is an even grey.
    const Picture fine = Checkerboard(256, 1, 0xFF000000u, 0xFFFFFFFFu);
    auto rc = DrawWarped(fine, CRect(0, 0, 64000, 64000), O2DEnvelopeStyle::kBulge, 64, 64);
    int worst = 0;
    for (int y = 12; y < 52; ++y)
        for (int x = 12; x < 52; ++x)
            worst = std::max(worst, std::abs(Channel(rc->GetPixel(x, y), 8) - 128));
    EXPECT_LT(worst, 24);
}

TEST(WarpResample, RejectsEmptyInput)
{
    std::vector<uint32_t> out(16);
    const uint32_t pixel = 0xFFFFFFFFu;
    const CWarpResampler::Image image{reinterpret_cast<const uint8_t*>(&pixel), 1, 1, 4};
    const CWarpResampler::Target target{reinterpret_cast<uint8_t*>(out.data()), 4, 4, 16};
    const std::vector<O2DDblPoint> grid{{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    EXPECT_TRUE(CWarpResampler::Warp(image, grid, 1, 1, target));
    EXPECT_EQ(out[5], 0xFFFFFFFFu);
    EXPECT_FALSE(CWarpResampler::Warp(image, {{0, 0}, {4, 0}, {0, 4}}, 1, 1, target)); // grid too short
    EXPECT_FALSE(CWarpResampler::Warp({nullptr, 1, 1, 4}, grid, 1, 1, target));
    EXPECT_FALSE(CWarpResampler::Warp(image, grid, 0, 1, target));
}

TEST(WarpResample, VectorDevicesTakeTheWarpedPictureAsOnePicture)
{
    vt::test::TempDir dir;
    const auto path = dir.Path() / "warp.pdf";
    const Picture board = Checkerboard(64, 8, 0xFF1040C0u, 0xFFF0D020u);
    {
        CPdfRC pdf(path, 100, 80);
        pdf.SetViewTransform(O2DLtBase(72.0 / 72000, 0, 0, 0, 72.0 / 72000, 0));
        const CRect box(10000, 15000, 90000, 65000);
        const CWarpMesh mesh = Envelope(box, O2DEnvelopeStyle::kWave);
        pdf.PushMesh(&mesh);
        pdf.DrawBitmap(reinterpret_cast<const uint8_t*>(board.pixels.data()), board.width, board.height,
                       board.width * 4, box.left, box.top, box.right, box.bottom);
        pdf.PopMesh();
        EXPECT_TRUE(pdf.Close());
    }
    const std::string bytes = vt::test::ReadFileBytes(path);
    size_t images = 0;
    for (size_t at = bytes.find("/Subtype /Image"); at != std::string::npos; at = bytes.find("/Subtype /Image", at + 1))
        ++images;
    // One picture, resampled with its warped outline as alpha: the image and
    // its soft mask; not the opaque source cut by one clip per cell.
    EXPECT_EQ(images, 2u);
    EXPECT_NE(bytes.find("/SMask"), std::string::npos);
}
