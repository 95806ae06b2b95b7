// A 1000 x 1000 picture drawn through an arched warp mesh into a 1000 x 1000
// picture (resampled bilinearly, edges antialiased), against the same
// picture drawn without a mesh.

#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CWarpMesh.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSide = 1000;
constexpr double kUnitsPerPixel = 1000;

const std::vector<uint32_t>& Picture()
{
    static const std::vector<uint32_t> pixels = [] {
        std::vector<uint32_t> p(static_cast<size_t>(kSide) * kSide);
        std::mt19937 rng(7);
        for (uint32_t& v : p)
            v = 0xFF000000u | (rng() & 0xFFFFFFu);
        return p;
    }();
    return pixels;
}

void Draw(benchmark::State& state, bool warp)
{
    const std::vector<uint32_t>& pixels = Picture();
    CAlphaBitmapRC rc(kSide, kSide);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    const double side = kSide * kUnitsPerPixel;
    CWarpMesh mesh;
    mesh.Create(1, 1, CRect(0, 0, static_cast<int>(side), static_cast<int>(side)));
    mesh.SetFromO2DEnvelopeStyle(O2DEnvelopeStyle::kArchUp);
    for (auto _ : state) {
        rc.Clear(0);
        if (warp)
            rc.PushMesh(&mesh);
        rc.DrawBitmap(reinterpret_cast<const uint8_t*>(pixels.data()), kSide, kSide, kSide * 4, 0, 0, side, side);
        if (warp)
            rc.PopMesh();
        benchmark::DoNotOptimize(rc.GetBits());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void WarpedPicture(benchmark::State& state)
{
    Draw(state, true);
}
BENCHMARK(WarpedPicture)->Unit(benchmark::kMillisecond);

void PlainPicture(benchmark::State& state)
{
    Draw(state, false);
}
BENCHMARK(PlainPicture)->Unit(benchmark::kMillisecond);

} // namespace
