#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TestData.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

namespace vt::test {

std::unique_ptr<OrvelGDI::CAlphaBitmapRC> MakeWhiteRC(int width, int height, double unitsPerPixel)
{
    auto rc = std::make_unique<OrvelGDI::CAlphaBitmapRC>(width, height);
    rc->SetViewTransform(O2DLtBase(1 / unitsPerPixel, 0, 0, 0, 1 / unitsPerPixel, 0));
    rc->Clear(0xFFFFFFFF);
    return rc;
}

void PaintStripes(OrvelGDI::CAlphaBitmapRC& rc, int stripe)
{
    using namespace OrvelGDI;
    const double unit = rc.OneLogicalPixel();
    for (int x = 0, i = 0; x < rc.GetWidth(); x += stripe, ++i) {
        rc.PushBrush(CGDIBrush(CRGBColour(i % 2 ? MakeRGB(0, 220, 220) : MakeRGB(250, 220, 0))));
        rc.Rectangle(x * unit, 0, (x + stripe) * unit, rc.GetHeight() * unit);
        rc.PopBrush();
    }
}

testing::AssertionResult MatchesGolden(OrvelGDI::CAlphaBitmapRC& rc, const std::string& name, int tolerance)
{
    return MatchesGolden(rc, "graphics", name, tolerance);
}

testing::AssertionResult MatchesGolden(OrvelGDI::CAlphaBitmapRC& rc, const std::string& folder,
                                       const std::string& name, int tolerance)
{
    const std::filesystem::path golden = vt::test::TestDataDir() / folder / (name + ".png");
    if (std::getenv("VT_UPDATE_GOLDEN")) {
        if (!rc.WritePNG(golden))
            return testing::AssertionFailure() << "cannot write " << golden;
        return testing::AssertionSuccess();
    }
    cairo_surface_t* expected = cairo_image_surface_create_from_png(golden.c_str());
    if (cairo_surface_status(expected) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(expected);
        return testing::AssertionFailure() << "cannot read " << golden;
    }
    const int w = cairo_image_surface_get_width(expected), h = cairo_image_surface_get_height(expected);
    if (w != rc.GetWidth() || h != rc.GetHeight()) {
        cairo_surface_destroy(expected);
        return testing::AssertionFailure() << "size " << rc.GetWidth() << "x" << rc.GetHeight() << ", golden " << w
                                           << "x" << h;
    }
    const uint8_t* got = rc.GetBits();
    const uint8_t* want = cairo_image_surface_get_data(expected);
    const int gotStride = rc.GetStride(), wantStride = cairo_image_surface_get_stride(expected);
    int bad = 0, firstX = -1, firstY = -1, worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            const int d = std::abs(got[y * gotStride + x] - want[y * wantStride + x]);
            if (d > tolerance) {
                if (bad++ == 0)
                    firstX = x / 4, firstY = y;
                worst = std::max(worst, d);
            }
        }
    cairo_surface_destroy(expected);
    if (bad == 0)
        return testing::AssertionSuccess();
    rc.WritePNG(std::filesystem::temp_directory_path() / (name + ".actual.png"));
    return testing::AssertionFailure() << bad << " channel values of " << name << " differ by more than " << tolerance
                                       << " (worst " << worst << ", first at " << firstX << "," << firstY
                                       << "); drawn picture left as " << name << ".actual.png in the temp folder";
}

} // namespace vt::test
