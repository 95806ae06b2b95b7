// Rendering an object's effect picture: a 600 × 400 pixel shape (a large
// picture box at print resolution) with a drop shadow, and with a full set
// of shadow, glow and bevel; and the blur alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/effects/BoxBlur.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CGlowEffect.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "platform/raster/effects/CThreeDEffect.h"

using namespace LayerEffect;

namespace {

const OrvelGDI::CLtBitmap& Shape()
{
    static const OrvelGDI::CLtBitmap shape = [] {
        OrvelGDI::CLtBitmap b;
        b.Create(600, 400, 32);
        for (int y = 20; y < 380; ++y)
            for (int x = 20; x < 580; ++x) {
                uint8_t* p = b.GetRow(y) + x * 4;
                p[0] = 200, p[1] = 80, p[2] = 40, p[3] = 255;
            }
        b.SetPremultipliedFlag(true);
        return b;
    }();
    return shape;
}

void Render(benchmark::State& state, CLayerEffects& fx)
{
    const auto& src = Shape();
    const Kernel::PixelRect area = fx.GetVisibleArea({0, 0, src.GetWidth(), src.GetHeight()});
    OrvelGDI::CLtBitmap out;
    out.Create(area.Width(), area.Height(), 32);
    for (auto _ : state) {
        fx.Open(src);
        fx.Draw(out, area.left, area.top);
        fx.Close();
        benchmark::DoNotOptimize(out.GetRow(0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(area.Width()) * area.Height());
}

void BM_DropShadow(benchmark::State& state)
{
    CLayerEffects fx;
    fx.Edit<CShadowEffect>(kDropShadow)->blur = 16;
    fx.SetScale(3.125); // 300 DPI
    Render(state, fx);
}
BENCHMARK(BM_DropShadow)->Unit(benchmark::kMillisecond);

void BM_ShadowGlowBevel(benchmark::State& state)
{
    CLayerEffects fx;
    fx.EditEffect(kDropShadow);
    fx.EditEffect(kOuterGlow);
    fx.EditEffect(kBevelEmboss);
    fx.SetScale(3.125);
    Render(state, fx);
}
BENCHMARK(BM_ShadowGlowBevel)->Unit(benchmark::kMillisecond);

// A glow in a mode that needs the whole colour (the general compositing path).
void BM_GlowColourMode(benchmark::State& state)
{
    CLayerEffects fx;
    fx.Edit<CGlowEffect>(kOuterGlow)->blendMode = kBlendColour;
    fx.SetScale(3.125);
    Render(state, fx);
}
BENCHMARK(BM_GlowColourMode)->Unit(benchmark::kMillisecond);

// 3-D effects with a turbulence bump map and a noise pattern map.
void BM_ThreeDBumpAndPattern(benchmark::State& state)
{
    CLayerEffects fx;
    auto* td = fx.Edit<CThreeDEffect>(kThreeD);
    td->bumpMap = true;
    td->bump.function = CThreeDEffect::kTurbulence;
    td->patternMap3D = true;
    fx.SetScale(3.125);
    Render(state, fx);
}
BENCHMARK(BM_ThreeDBumpAndPattern)->Unit(benchmark::kMillisecond);

void BM_BlurAlphaPlane(benchmark::State& state)
{
    std::vector<uint8_t> plane(1000 * 1000, 0);
    for (int y = 200; y < 800; ++y)
        std::fill(&plane[y * 1000 + 200], &plane[y * 1000 + 800], 255);
    for (auto _ : state) {
        BoxBlur::Blur(plane.data(), 1000, 1000, 1000, 1, double(state.range(0)));
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BlurAlphaPlane)->Arg(4)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
