// 100 small pictures' worth of soft clips (a 100 x 100 pixel ellipse with an
// 8-pixel feather and a line, each filled through its clip) on a 2000 x 2000
// page: the clip's mask covers the ellipse's reach, not the page.

#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/ClipParameters.h"

#include <benchmark/benchmark.h>

using namespace OrvelGDI;

namespace {

void SoftClips(benchmark::State& state)
{
    constexpr int kSide = 2000;
    CAlphaBitmapRC rc(kSide, kSide);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0)); // a pixel is 1000 units
    const CLineStyleSolid line(4000);
    const ClipParameters parameters(&line, 8000);
    const CGDIBrush brush(CFillSolid(CRGBColour(MakeRGB(200, 40, 40))));
    for (auto _ : state) {
        rc.Clear(0);
        for (int i = 0; i < 100; ++i) {
            const int x = (i % 10) * 190000 + 20000, y = (i / 10) * 190000 + 20000;
            O2DPolyCurve ellipse;
            ellipse.AddEllipse(CRect(x, y, x + 100000, y + 100000));
            rc.PushClipCurveArea(ellipse, parameters);
            rc.PushBrush(brush);
            rc.Rectangle(x - 20000, y - 20000, x + 120000, y + 120000);
            rc.PopBrush();
            rc.PopClipArea();
        }
        benchmark::DoNotOptimize(rc.GetBits());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SoftClips)->Unit(benchmark::kMillisecond);

} // namespace
