#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"

#include "platform/graphics/CFontFaceCache.h"

#include <cairo.h>
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace OrvelGDI;

namespace {

// One pixel is 1000 document units.
int InkPixels(CAlphaBitmapRC& rc)
{
    int ink = 0;
    for (int y = 0; y < rc.GetHeight(); ++y)
        for (int x = 0; x < rc.GetWidth(); ++x)
            ink += rc.GetPixel(x, y) != 0xFFFFFFFF;
    return ink;
}

} // namespace

TEST(FontFaceCache, UnknownNamesFallingBackToOneFileShareOneFace)
{
    CFontFaceCache cache;
    cairo_font_face_t* face = cache.Face(L"No Such Family 0", false, false, false);
    ASSERT_NE(face, nullptr);
    for (int i = 1; i < 300; ++i) {
        const std::wstring name = L"No Such Family " + std::to_wstring(i);
        ASSERT_EQ(cache.Face(name, false, false, false), face) << i;
        ASSERT_EQ(cache.FilePath(name, false, false), cache.FilePath(L"No Such Family 0", false, false)) << i;
    }
    EXPECT_EQ(cache.FaceCount(), 1u);
    // Through the font too.
    EXPECT_EQ(CGDIFont(L"No Such Family A", 12000).GetFace(), CGDIFont(L"No Such Family B", 12000).GetFace());
}

TEST(FontFaceCache, OpenFacesStayBoundedAndReferencedFacesOutliveEviction)
{
    CFontFaceCache cache(3, 4);
    cairo_font_face_t* held = cache.Face(L"DejaVu Sans", false, false, true);
    ASSERT_NE(held, nullptr);
    const std::string heldFile = cache.FilePath(L"DejaVu Sans", false, false);
    std::set<std::string> files;
    for (const wchar_t* family : {L"DejaVu Sans", L"DejaVu Serif", L"DejaVu Sans Mono"})
        for (int style = 0; style < 4; ++style) {
            ASSERT_NE(cache.Face(family, style & 1, style & 2, false), nullptr);
            files.insert(cache.FilePath(family, style & 1, style & 2));
            ASSERT_LE(cache.FaceCount(), 3u);
        }
    ASSERT_GT(files.size(), 3u) << "too few font files installed to fill the cache";
    // The face kept by reference still works after the cache let it go.
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 20, 20);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(held, &size, &identity, options);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    EXPECT_EQ(cairo_scaled_font_status(scaled), CAIRO_STATUS_SUCCESS);
    EXPECT_GT(extents.ascent, 10);
    cairo_scaled_font_destroy(scaled);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(held);
    // Asked again, the least recently used file is opened anew.
    EXPECT_NE(cache.Face(L"DejaVu Sans", false, false, false), nullptr);
    EXPECT_EQ(cache.FilePath(L"DejaVu Sans", false, false), heldFile);
    EXPECT_LE(cache.FaceCount(), 3u);
}

TEST(FontSizeLimits, TextIsMeasuredAndDrawnOnlyAtSizesTheDeviceCanShow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double size; // document units; 1000 make one pixel
        bool drawn;
    };
    const Case cases[] = {
        {20000, true}, {12, true}, {6.5e7, true}, {-20000, true}, // a negative size draws mirrored text
        {9, false},    {0, false}, {6.6e7, false}, {1e8, false},  {-1e8, false},
        {1e300, false}, {nan, false}, {inf, false}, {-inf, false},
    };
    for (const Case& c : cases) {
        auto rc = vt::test::MakeWhiteRC(40, 40);
        const CGDIFont font(L"DejaVu Sans", c.size);
        EXPECT_EQ(rc->IsDrawableFontSize(c.size), c.drawn) << c.size;
        const CTextExtent extent = rc->MeasureString(font, L"Hg");
        EXPECT_EQ(extent.width != 0 || extent.ascent != 0, c.drawn) << c.size;
        if (!c.drawn) {
            EXPECT_EQ(extent.width, 0) << c.size;
        }
        rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        const double y = c.size > 0 && c.size < 40000 ? 30000 : 20000;
        rc->DrawString(font, {2000, y}, L"Hg");
        const uint32_t glyph = 10;
        const O2DDblPoint at{2000, y};
        rc->DrawGlyphs(font, &glyph, &at, 1);
        rc->PopBrush();
        if (!c.drawn) {
            EXPECT_EQ(InkPixels(*rc), 0) << c.size;
        } else if (std::abs(c.size) >= 10000 && std::abs(c.size) <= 40000) {
            EXPECT_GT(InkPixels(*rc), 0) << c.size;
        }
        // Whatever the size was, the context still draws text afterwards.
        rc->Clear(0xFFFFFFFF);
        rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc->DrawString(CGDIFont(L"DejaVu Sans", 20000), {2000, 30000}, L"Hg");
        rc->PopBrush();
        EXPECT_GT(InkPixels(*rc), 0) << "after " << c.size;
    }
}

TEST(FontSizeLimits, TheLimitHoldsOnBothAxesUnderTheTransform)
{
    auto rc = vt::test::MakeWhiteRC(40, 40);
    EXPECT_TRUE(rc->IsDrawableFontSize(20000));
    // Squashed to nothing vertically: no longer drawable, though wide enough.
    rc->PushWorldTransform(O2DLtBase(1, 0, 0, 0, 1e-9, 0));
    EXPECT_FALSE(rc->IsDrawableFontSize(20000));
    rc->PopWorldTransform();
    // Zoomed ten thousand times: a 20-pixel em would be 200,000 pixels.
    rc->PushWorldTransform(O2DLtBase(1e4, 0, 0, 0, 1e4, 0));
    EXPECT_FALSE(rc->IsDrawableFontSize(20000));
    EXPECT_EQ(rc->MeasureString(CGDIFont(L"DejaVu Sans", 20000), L"Hg").width, 0);
    rc->PopWorldTransform();
    EXPECT_TRUE(rc->IsDrawableFontSize(20000));
}
