#include "SiteFixture.h"

#include "document/Spread.h"
#include "support/Browser.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

// Share of pixels whose colour differs by more than `tolerance` in any
// channel, over the area both pictures cover.
double DifferingShare(const fs::path& a, const fs::path& b, int tolerance)
{
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface first(cairo_image_surface_create_from_png(a.c_str()), cairo_surface_destroy);
    Surface second(cairo_image_surface_create_from_png(b.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(first.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_status(second.get()) != CAIRO_STATUS_SUCCESS)
        return 1.0;
    const int width = std::min(cairo_image_surface_get_width(first.get()), cairo_image_surface_get_width(second.get()));
    const int height = std::min(cairo_image_surface_get_height(first.get()), cairo_image_surface_get_height(second.get()));
    if (width <= 0 || height <= 0)
        return 1.0;
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(first.get()) +
                                                             y * cairo_image_surface_get_stride(first.get()));
        const auto* rowB = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(second.get()) +
                                                             y * cairo_image_surface_get_stride(second.get()));
        for (int x = 0; x < width; ++x) {
            for (int shift = 0; shift < 24; shift += 8) {
                const int ca = static_cast<int>((rowA[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((rowB[x] >> shift) & 0xFF);
                if (std::abs(ca - cb) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

// The published home page as headless Chromium shows it equals the page as
// the program draws it: pictures in place, the turned one drawn the same.
TEST(BrowserViewTest, APublishedPageLooksAsThePageIsDrawn)
{
    const fs::path chromium = vt::test::FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
    SiteFixture site;
    vt::test::TempDir dir;
    const PublishResult result = PublishSiteToFolder(&site.doc, dir / "site", site.settings);
    ASSERT_TRUE(result.exported);

    // The program's own drawing of page 1 at 96 dpi on white.
    const fs::path drawn = dir / "drawn.png";
    ASSERT_TRUE(DrawPageToPng(*site.pages[0], drawn));

    const fs::path shot = dir / "shot.png";
    ASSERT_TRUE(vt::test::BrowserScreenshot(chromium, dir / "site" / "index.html", 800, 600, shot));
    // Edges of scaled pictures are smoothed differently; half a percent of the
    // page may differ by more than a quarter of the colour range (one missing
    // picture of the page is two percent).
    EXPECT_LT(DifferingShare(drawn, shot, 64), 0.005);
}

} // namespace
