// A 1000 x 1000 photograph bent through an arched warp object, its page drawn
// again and again into a 1000 x 1000 render context, as a view redraws it:
// the picture's bent copy kept between draws, against the picture bent anew
// on every draw (its copy dropped each time, as before the copy was kept).

#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/shapes/WarpObject.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace OrvelGDI;

namespace {

constexpr int kSide = 1000;
constexpr double kUnitsPerPixel = 100;

std::unique_ptr<WarpObject> WarpedPhotograph()
{
    static const bool registered = [] {
        O2DRegisterClasses();
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        return true;
    }();
    (void)registered;
    CLtBitmap pixels;
    pixels.Create(kSide, kSide, 24, CLtBitmap::kOrderRGB);
    std::mt19937 rng(11);
    for (int y = 0; y < kSide; ++y) {
        uint8_t* row = pixels.GetRow(y);
        for (int x = 0; x < kSide * 3; ++x)
            row[x] = static_cast<uint8_t>(rng());
    }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(pixels);
    auto picture = std::make_unique<BitmapObject>(resource.get());
    const int32_t side = static_cast<int32_t>(kSide * kUnitsPerPixel);
    picture->InitialiseInRect(CRect(0, 0, side, side));
    auto warp = std::make_unique<WarpObject>();
    warp->AppendChild(picture.release());
    warp->CreateMesh(1, 1);
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    return warp;
}

void Redraw(benchmark::State& state, bool keep)
{
    const std::unique_ptr<WarpObject> warp = WarpedPhotograph();
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    CAlphaBitmapRC rc(kSide, kSide);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    for (auto _ : state) {
        if (!keep)
            picture.WarpCache::Drop();
        rc.Clear(0);
        warp->Render(rc);
        benchmark::DoNotOptimize(rc.GetBits());
    }
    state.counters["bends"] = picture.GetBuildCount();
}

void WarpedPictureKept(benchmark::State& state)
{
    Redraw(state, true);
}
BENCHMARK(WarpedPictureKept)->Unit(benchmark::kMillisecond);

void WarpedPictureBentEachDraw(benchmark::State& state)
{
    Redraw(state, false);
}
BENCHMARK(WarpedPictureBentEachDraw)->Unit(benchmark::kMillisecond);

} // namespace
