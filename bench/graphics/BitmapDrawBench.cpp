// A 300 x 300 picture drawn 64 times into a 1000 x 1000 picture through the
// render context's DrawBitmap, against the same drawing made with cairo calls
// directly: scaled by 1.7 smoothed or by nearest pixel, and at its own size a
// third of a pixel off the grid (which fast blending copies onto whole pixels).
// The context must stay within 1.3 times the direct time.

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSize = 1000;
constexpr int kPicture = 300;
constexpr int kDraws = 64;
constexpr double kUnitsPerPixel = 100;

enum Mode { kSmooth, kNearest, kOwnSize };

const std::vector<uint32_t>& Pixels()
{
    static const std::vector<uint32_t> pixels = [] {
        std::vector<uint32_t> p(static_cast<size_t>(kPicture) * kPicture);
        for (int y = 0; y < kPicture; ++y)
            for (int x = 0; x < kPicture; ++x)
                p[static_cast<size_t>(y) * kPicture + x] = 0xFF000000u | (x * 0x010203u + y * 0x030201u) % 0x1000000u;
        return p;
    }();
    return pixels;
}

// Where draw i goes, in device pixels.
double Left(int i, Mode mode)
{
    return (i % 8) * 90 + (mode == kOwnSize ? 1.0 / 3 : 0);
}
double Top(int i, Mode mode)
{
    return (i / 8) * 90 + (mode == kOwnSize ? 1.0 / 3 : 0);
}
double Side(Mode mode)
{
    return mode == kOwnSize ? kPicture : kPicture * 1.7;
}

void BitmapDirectCairo(benchmark::State& state)
{
    const Mode mode = static_cast<Mode>(state.range(0));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(Pixels().data()));
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (int i = 0; i < kDraws; ++i) {
            cairo_surface_t* image =
                cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, kPicture, kPicture, kPicture * 4);
            cairo_save(cr);
            cairo_translate(cr, Left(i, mode), Top(i, mode));
            cairo_scale(cr, Side(mode) / kPicture, Side(mode) / kPicture);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), mode == kNearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_rectangle(cr, 0, 0, kPicture, kPicture);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_surface_destroy(image);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BitmapDirectCairo)->Arg(kSmooth)->Arg(kNearest)->Arg(kOwnSize)->Unit(benchmark::kMillisecond);

void BitmapRenderContext(benchmark::State& state)
{
    const Mode mode = static_cast<Mode>(state.range(0));
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    rc.SetBitmapSmoothing(mode != kNearest);
    rc.SetAllowFastBitmapBlend(mode == kOwnSize);
    const auto* bytes = reinterpret_cast<const uint8_t*>(Pixels().data());
    for (auto _ : state) {
        rc.Clear(0);
        for (int i = 0; i < kDraws; ++i) {
            const double l = Left(i, mode) * kUnitsPerPixel, t = Top(i, mode) * kUnitsPerPixel;
            const double side = Side(mode) * kUnitsPerPixel;
            rc.DrawBitmap(bytes, kPicture, kPicture, kPicture * 4, l, t, l + side, t + side);
        }
        benchmark::DoNotOptimize(rc.GetBits());
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BitmapRenderContext)->Arg(kSmooth)->Arg(kNearest)->Arg(kOwnSize)->Unit(benchmark::kMillisecond);

} // namespace
