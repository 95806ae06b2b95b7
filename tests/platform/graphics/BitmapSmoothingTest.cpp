#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CPdfRC.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "support/TempDir.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Opaque 0xAARRGGBB; every pixel's neighbours differ from it.
constexpr uint32_t kColours[4] = {0xFFFF0000u, 0xFF00C000u, 0xFF0000FFu, 0xFF000000u};

uint32_t SourceAt(int x, int y)
{
    return kColours[(x + 2 * y) % 4];
}

bool IsSourceColour(uint32_t pixel)
{
    for (uint32_t c : kColours)
        if (pixel == c)
            return true;
    return false;
}

// A 4 x 4 picture of the colours above, in the given form: premultiplied
// cairo rows for the raw form, a 24-bit bitmap otherwise.
CLtBitmap Picture()
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(4, 4, 24, CLtBitmap::kOrderBGR));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint32_t c = SourceAt(x, y);
            uint8_t* px = b.GetRow(y) + x * 3;
            px[0] = c & 0xFF;
            px[1] = (c >> 8) & 0xFF;
            px[2] = (c >> 16) & 0xFF;
        }
    return b;
}

std::vector<uint32_t> RawPicture()
{
    std::vector<uint32_t> rows(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            rows[y * 4 + x] = SourceAt(x, y); // opaque, so premultiplied already
    return rows;
}

using DrawForm = std::function<void(CRenderContext&, double, double, double, double)>;

const std::pair<const char*, DrawForm> kForms[] = {
    {"bitmap",
     [](CRenderContext& rc, double l, double t, double r, double b) { rc.DrawBitmap(Picture(), l, t, r, b); }},
    {"raw pixels",
     [](CRenderContext& rc, double l, double t, double r, double b) {
         const std::vector<uint32_t> rows = RawPicture();
         rc.DrawBitmap(reinterpret_cast<const uint8_t*>(rows.data()), 4, 4, 16, l, t, r, b);
     }},
};

// The picture scaled eight times onto 32 x 32 white pixels.
std::unique_ptr<CAlphaBitmapRC> Scaled(const DrawForm& draw, int smoothing /* -1: left as made */)
{
    auto rc = vt::test::MakeWhiteRC(32, 32);
    if (smoothing >= 0)
        rc->SetBitmapSmoothing(smoothing != 0);
    draw(*rc, 0, 0, 32000, 32000);
    return rc;
}

} // namespace

TEST(BitmapSmoothing, SettingsStartAsBeforeAndAnswerTheirPreviousValue)
{
    struct Setting {
        const char* name;
        bool initial;
        bool (CRenderContext::*set)(bool);
        bool (CRenderContext::*get)() const;
    };
    const Setting settings[] = {
        {"smoothing", true, &CRenderContext::SetBitmapSmoothing, &CRenderContext::GetBitmapSmoothing},
        {"fast blend", false, &CRenderContext::SetAllowFastBitmapBlend, &CRenderContext::AllowFastBitmapBlend},
        {"warp fill", false, &CRenderContext::SetForceWarpFill, &CRenderContext::IsForceWarpFill},
    };
    for (const Setting& s : settings) {
        CAlphaBitmapRC rc(2, 2);
        EXPECT_EQ((rc.*s.get)(), s.initial) << s.name;
        EXPECT_EQ((rc.*s.set)(!s.initial), s.initial) << s.name;
        EXPECT_EQ((rc.*s.get)(), !s.initial) << s.name;
        EXPECT_EQ((rc.*s.set)(s.initial), !s.initial) << s.name;
        EXPECT_EQ((rc.*s.get)(), s.initial) << s.name;
    }
}

TEST(BitmapSmoothing, ScaledPictureMatchesItsGoldenEitherWay)
{
    EXPECT_TRUE(vt::test::MatchesGolden(*Scaled(kForms[0].second, 1), "bitmap_smoothing_on"));
    EXPECT_TRUE(vt::test::MatchesGolden(*Scaled(kForms[0].second, 0), "bitmap_smoothing_off"));
    // A context left as made smooths exactly as one switched on.
    auto byDefault = Scaled(kForms[0].second, -1);
    auto on = Scaled(kForms[0].second, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(byDefault->GetPixel(x, y), on->GetPixel(x, y)) << x << "," << y;
}

TEST(BitmapSmoothing, BothFormsTakeWholePicturePixelsOnlyWhenOff)
{
    for (const auto& [name, draw] : kForms) {
        auto off = Scaled(draw, 0);
        auto on = Scaled(draw, 1);
        int blended = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                EXPECT_EQ(off->GetPixel(x, y), SourceAt(x / 8, y / 8)) << name << " " << x << "," << y;
                blended += !IsSourceColour(on->GetPixel(x, y));
            }
        // Every block edge inside the picture is a ramp when smoothed.
        EXPECT_GT(blended, 32 * 6) << name;
    }
}

TEST(BitmapSmoothing, WarpedPicturesFollowTheSwitch)
{
    CWarpMesh mesh;
    ASSERT_TRUE(mesh.Create(1, 1, CRect(0, 0, 32000, 32000)));
    ASSERT_TRUE(mesh.SetFromO2DEnvelopeStyle(O2DEnvelopeStyle::kArchUp));
    for (const auto& [name, draw] : kForms)
        for (const bool smooth : {false, true}) {
            auto rc = vt::test::MakeWhiteRC(32, 32);
            rc->SetBitmapSmoothing(smooth);
            rc->PushMesh(&mesh);
            draw(*rc, 0, 0, 32000, 32000);
            rc->PopMesh();
            // The middle of the picture stays inside the arch; its block edges bend.
            int blended = 0;
            for (int y = 12; y < 24; ++y)
                for (int x = 8; x < 24; ++x)
                    blended += !IsSourceColour(rc->GetPixel(x, y));
            if (smooth) {
                EXPECT_GT(blended, 12) << name;
            } else {
                EXPECT_EQ(blended, 0) << name;
            }
        }
}

TEST(FastBitmapBlend, CopiesAPictureOfItsOwnSizeOntoWholePixels)
{
    struct Case {
        bool fast;
        double offset; // device pixels, both ways
        double size;   // device pixels the picture's box spans
        int copiedAt;  // -1: resampled
    };
    const Case cases[] = {
        {true, 2.3, 4, 2},   // nearest whole pixel
        {true, 2.6, 4, 3},
        {true, 2.0, 4, 2},
        {false, 2.3, 4, -1}, // not allowed
        {true, 2.3, 4.6, -1}, // another size: 2 to 7 is five pixels
    };
    for (const Case& c : cases)
        for (const auto& [name, draw] : kForms) {
            auto rc = vt::test::MakeWhiteRC(10, 10);
            rc->SetAllowFastBitmapBlend(c.fast);
            const double a = c.offset * 1000, b = (c.offset + c.size) * 1000;
            draw(*rc, a, a, b, b);
            bool exact = true;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) {
                    const uint32_t px = rc->GetPixel(x, y);
                    if (c.copiedAt >= 0) {
                        const int sx = x - c.copiedAt, sy = y - c.copiedAt;
                        const bool inside = sx >= 0 && sy >= 0 && sx < 4 && sy < 4;
                        EXPECT_EQ(px, inside ? SourceAt(sx, sy) : kWhite)
                            << name << " at " << c.offset << ": " << x << "," << y;
                    }
                    exact = exact && (px == kWhite || IsSourceColour(px));
                }
            if (c.copiedAt < 0) {
                EXPECT_FALSE(exact) << name << " at " << c.offset << " size " << c.size << " was not resampled";
            }
        }
}

TEST(BitmapSmoothing, APdfPageTellsItsReaderWhetherToSmooth)
{
    vt::test::TempDir dir;
    for (const bool smooth : {true, false}) {
        const auto path = dir / (smooth ? "on.pdf" : "off.pdf");
        {
            CPdfRC pdf(path, 100, 100);
            pdf.SetBitmapSmoothing(smooth);
            kForms[0].second(pdf, 0, 0, 80, 80);
            ASSERT_TRUE(pdf.Close());
        }
        const std::string bytes = vt::test::ReadFileBytes(path);
        EXPECT_NE(bytes.find(smooth ? "/Interpolate true" : "/Interpolate false"), std::string::npos) << smooth;
    }
}
