// A page of 200 mixed objects (50 text frames of two columns, 150 library
// shapes) drawn into a 2000 x 2000 render context through the object tree,
// against the same paths and glyph runs drawn with cairo calls directly.
// The object drawing must stay within 1.3 times the direct time.

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/RegisterTextClasses.h"

#include "support/DirectText.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSize = 2000;
constexpr double kUnitsPerPixel = 100;
constexpr int kFrames = 50, kShapes = 150;

struct Scene {
    Spread spread;
    Layer* layer = nullptr;
    std::vector<DirectStep> steps;
};

Scene& GetScene()
{
    static Scene* scene = [] {
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterTextClasses();
        RegisterTextObjectClasses();
        auto* s = new Scene;
        s->layer = new Layer;
        s->spread.AppendChild(s->layer);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int32_t> pos(0, kSize * int32_t(kUnitsPerPixel) - 40000);
        std::uniform_int_distribution<int32_t> extent(3000, 20000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = pos(rng), y = pos(rng);
            DirectStep d;
            d.fill = MakeRGB(byte(rng), byte(rng), byte(rng));
            d.line = MakeRGB(byte(rng), byte(rng), byte(rng));
            d.width = 300;
            shape->SetBrushFill(CFillSolid(CRGBColour(d.fill)));
            shape->SetPenFill(CFillSolid(CRGBColour(d.line)));
            shape->SetLineStyle(CLineStyleSolid(300));
            shape->InitialiseInRect(CRect(x, y, x + extent(rng), y + extent(rng)));
            shape->GetQuickShape().GetOutline(d.path, CRect(CPoint(0, 0), shape->GetObjectSize()));
            d.path.Transform(shape->GetLocalTransform());
            s->steps.push_back(std::move(d));
            s->layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kFrames; ++i) {
            const int32_t x = pos(rng), y = pos(rng);
            s->layer->AppendChild(MakeBenchFrame(rng, x, y, s->steps).release());
        }
        return s;
    }();
    return *scene;
}

void DirectCairo(benchmark::State& state)
{
    DrawDirectPage(state, GetScene().steps, kSize, kUnitsPerPixel);
}

void ObjectTree(benchmark::State& state)
{
    Scene& s = GetScene();
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    for (auto _ : state) {
        rc.Clear(0);
        s.spread.Render(rc);
        benchmark::DoNotOptimize(rc.GetPixel(0, 0));
    }
}

} // namespace

BENCHMARK(DirectCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(ObjectTree)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
