// 10,000 filled and stroked closed Bezier curves drawn into a 2000 x 2000
// picture through the render context, against the same drawing made with
// cairo calls directly. The context must stay within 1.3 times the direct time.

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <random>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSize = 2000;
constexpr int kCurves = 10000;
constexpr size_t kPointsPerCurve = 13; // start point and four segments
constexpr double kUnitsPerPixel = 100;  // document units

struct Scene {
    std::vector<O2DDblPoint> points;
    std::vector<COLORREF> fills;
    std::vector<COLORREF> lines;
    std::vector<double> widths;
};

const Scene& GetScene()
{
    static const Scene scene = [] {
        Scene s;
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> pos(0, kSize * kUnitsPerPixel);
        std::uniform_real_distribution<double> off(-4000, 4000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        std::uniform_real_distribution<double> width(50, 400);
        for (int c = 0; c < kCurves; ++c) {
            const O2DDblPoint centre(pos(rng), pos(rng));
            const O2DDblPoint start = centre + O2DDblPoint(off(rng), off(rng));
            s.points.push_back(start);
            for (size_t i = 1; i + 3 < kPointsPerCurve; i += 3) {
                s.points.push_back(centre + O2DDblPoint(off(rng), off(rng)));
                s.points.push_back(centre + O2DDblPoint(off(rng), off(rng)));
                s.points.push_back(centre + O2DDblPoint(off(rng), off(rng)));
            }
            s.points.push_back(centre + O2DDblPoint(off(rng), off(rng)));
            s.points.push_back(centre + O2DDblPoint(off(rng), off(rng)));
            s.points.push_back(start);
            s.fills.push_back(MakeRGB(byte(rng), byte(rng), byte(rng)));
            s.lines.push_back(MakeRGB(byte(rng), byte(rng), byte(rng)));
            s.widths.push_back(width(rng));
        }
        return s;
    }();
    return scene;
}

void DirectCairo(benchmark::State& state)
{
    const Scene& s = GetScene();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_scale(cr, 1 / kUnitsPerPixel, 1 / kUnitsPerPixel);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        const O2DDblPoint* p = s.points.data();
        for (int c = 0; c < kCurves; ++c, p += kPointsPerCurve) {
            cairo_new_path(cr);
            cairo_move_to(cr, p[0].x, p[0].y);
            for (size_t i = 1; i + 2 < kPointsPerCurve; i += 3)
                cairo_curve_to(cr, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
            cairo_close_path(cr);
            const COLORREF f = s.fills[c], l = s.lines[c];
            cairo_set_source_rgb(cr, RedOf(f) / 255.0, GreenOf(f) / 255.0, BlueOf(f) / 255.0);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, s.widths[c]);
            cairo_set_source_rgb(cr, RedOf(l) / 255.0, GreenOf(l) / 255.0, BlueOf(l) / 255.0);
            cairo_stroke(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(DirectCairo)->Unit(benchmark::kMillisecond);

void RenderContext(benchmark::State& state)
{
    const Scene& s = GetScene();
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    const size_t count = kPointsPerCurve;
    const bool closed = true;
    for (auto _ : state) {
        rc.Clear(0);
        const O2DDblPoint* p = s.points.data();
        for (int c = 0; c < kCurves; ++c, p += kPointsPerCurve) {
            // What a page object does per shape: a brush and a pen of its own.
            rc.PushBrush(CGDIBrush(CRGBColour(s.fills[c])));
            rc.PushPen(CGDIPen(CRGBColour(s.lines[c]), s.widths[c]));
            rc.PolyCurve(p, &count, &closed, 1);
            rc.PopPen();
            rc.PopBrush();
        }
        benchmark::DoNotOptimize(rc.GetBits());
    }
    state.SetItemsProcessed(state.iterations() * kCurves);
}
BENCHMARK(RenderContext)->Unit(benchmark::kMillisecond);

} // namespace
