#include <gtest/gtest.h>

#include <cstring>

#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/tracer/TracerEngine.h"

using Kernel::CBaseBitmap;

namespace {

// A white 24-bit mask with black pixels where `dark` says.
template <class F>
CBaseBitmap Mask(int w, int h, F&& dark)
{
    CBaseBitmap b;
    EXPECT_TRUE(b.Create(w, h, 10));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memset(b.GetRow(y) + x * 3, dark(x, y) ? 0 : 255, 3);
    return b;
}

} // namespace

TEST(TracerEngine, TracesShapesAndTheirHoles)
{
    struct Case {
        const char* name;
        bool (*dark)(int, int);
        size_t outlines;
        CRect bounds;
    };
    const Case cases[] = {
        {"square", [](int x, int y) { return x >= 10 && x < 20 && y >= 5 && y < 15; }, 1, CRect(10, 5, 20, 15)},
        {"ring", [](int x, int y) {
             const bool outer = x >= 4 && x < 26 && y >= 2 && y < 18;
             const bool hole = x >= 10 && x < 20 && y >= 7 && y < 13;
             return outer && !hole;
         }, 2, CRect(4, 2, 26, 18)},
        {"two squares", [](int x, int y) { return y >= 4 && y < 12 && ((x >= 2 && x < 8) || (x >= 20 && x < 28)); },
         2, CRect(2, 4, 28, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TracerEngine tracer;
        ASSERT_TRUE(tracer.Initialise(Mask(30, 20, c.dark)));
        // Pixel units mapped to document units (1000 per pixel) keep the corners exact.
        const O2DLtScale map(1000);
        O2DPolyCurve curves;
        ASSERT_TRUE(tracer.QuickTrace(curves, &map));
        ASSERT_EQ(curves.GetSize(), c.outlines);
        const CRect box = curves.GetBBox();
        EXPECT_NEAR(box.left, c.bounds.left * 1000, 300);
        EXPECT_NEAR(box.top, c.bounds.top * 1000, 300);
        EXPECT_NEAR(box.right, c.bounds.right * 1000, 300);
        EXPECT_NEAR(box.bottom, c.bounds.bottom * 1000, 300);
        for (const auto& curve : curves)
            EXPECT_TRUE(curve.IsClosed());
    }
}

TEST(TracerEngine, PolygonsPaletteAndEmptyMasks)
{
    // A 1-bit mask read through a given palette: index 0 black (traced), 1 white.
    CBaseBitmap bits;
    ASSERT_TRUE(bits.Create(16, 8, 2));
    for (int y = 0; y < 8; ++y)
        bits.GetRow(y)[0] = bits.GetRow(y)[1] = 0xFF;
    for (int y = 2; y < 6; ++y)
        bits.GetRow(y)[0] = 0x0F; // pixels 0-3 take index 0
    const uint32_t blackWhite[2] = {0x000000, 0xFFFFFF};
    TracerEngine tracer;
    ASSERT_TRUE(tracer.Initialise(bits, blackWhite, 2));
    O2DPolyPolygon polygons;
    const O2DLtScale map(100);
    ASSERT_TRUE(tracer.QuickTrace(polygons, &map, 10.0));
    ASSERT_EQ(polygons.GetPolygonCount(), 1u);
    EXPECT_EQ(polygons.GetBBox(), CRect(0, 200, 400, 600));

    // Nothing dark: nothing traced, yet a success.
    TracerEngine blank;
    ASSERT_TRUE(blank.Initialise(Mask(8, 8, [](int, int) { return false; })));
    O2DPolyCurve none;
    EXPECT_TRUE(blank.QuickTrace(none));
    EXPECT_TRUE(none.IsEmpty());

    TracerEngine fresh;
    EXPECT_FALSE(fresh.QuickTrace(none));
    EXPECT_FALSE(fresh.Initialise(CBaseBitmap()));
}
