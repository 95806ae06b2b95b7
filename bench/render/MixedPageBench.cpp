// A page of 200 mixed objects (50 text frames of two columns, 80 library
// shapes, 40 elbow connectors, 30 pictures) drawn into a 2000 x 2000 render
// context through the export renderer, against the same paths, glyph runs
// and pictures drawn with cairo calls directly. The renderer must stay
// within 1.3 times the direct time.

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "render/CExportRenderer.h"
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
constexpr int kFrames = 50, kShapes = 80, kConnectors = 40, kPictures = 30;
constexpr int kPictureSide = 64;

struct Scene {
    Spread spread;
    Layer* layer = nullptr;
    std::vector<DirectStep> steps;
};

void AddFrame(Scene& s, std::mt19937& rng, int32_t x, int32_t y)
{
    s.layer->AppendChild(MakeBenchFrame(rng, x, y, s.steps).release());
}

void AddPicture(Scene& s, std::mt19937& rng, const CRect& box)
{
    std::uniform_int_distribution<unsigned> byte(0, 255);
    CLtBitmap pixels;
    pixels.Create(kPictureSide, kPictureSide, 24, CLtBitmap::kOrderRGB);
    const uint8_t a[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    const uint8_t b[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    DirectStep d;
    d.picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureSide, kPictureSide);
    cairo_surface_flush(d.picture);
    unsigned char* data = cairo_image_surface_get_data(d.picture);
    const int stride = cairo_image_surface_get_stride(d.picture);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            const uint8_t* c = ((x / 8 + y / 8) % 2) ? a : b;
            std::copy(c, c + 3, pixels.GetRow(y) + 3 * x);
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (uint32_t(c[0]) << 16) | (c[1] << 8) | c[2];
        }
    cairo_surface_mark_dirty(d.picture);
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(pixels);
    auto picture = std::make_unique<BitmapObject>(resource.get());
    picture->InitialiseInRect(box);
    d.box = box;
    s.steps.push_back(std::move(d));
    s.layer->AppendChild(picture.release());
}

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
        std::mt19937 rng(13);
        std::uniform_int_distribution<int32_t> pos(0, kSize * int32_t(kUnitsPerPixel) - 40000);
        std::uniform_int_distribution<int32_t> extent(3000, 20000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        auto colour = [&] { return MakeRGB(byte(rng), byte(rng), byte(rng)); };
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = pos(rng), y = pos(rng);
            DirectStep d;
            d.fill = colour();
            d.line = colour();
            d.width = 300;
            shape->SetBrushFill(CFillSolid(CRGBColour(d.fill)));
            shape->SetPenFill(CFillSolid(CRGBColour(d.line)));
            shape->SetLineStyle(CLineStyleSolid(d.width));
            shape->InitialiseInRect(CRect(x, y, x + extent(rng), y + extent(rng)));
            shape->GetQuickShape().GetOutline(d.path, CRect(CPoint(0, 0), shape->GetObjectSize()));
            d.path.Transform(shape->GetLocalTransform());
            s->steps.push_back(std::move(d));
            s->layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kConnectors; ++i) {
            auto connector = std::make_unique<ConnectorObject>();
            connector->SetRouteType(ConnectorRouteType::Elbow);
            O2DCurve ends;
            ends.StartCurve(CPoint(pos(rng), pos(rng)));
            ends.AddLine(CPoint(pos(rng), pos(rng)));
            connector->Reroute(nullptr, ends);
            connector->SetConnectorCurve(ends);
            DirectStep d;
            d.line = colour();
            d.width = 500;
            d.filled = false;
            connector->SetBrushFill(CFillNone());
            connector->SetPenFill(CFillSolid(CRGBColour(d.line)));
            connector->SetLineStyle(CLineStyleSolid(d.width));
            d.path.Add(ends);
            s->steps.push_back(std::move(d));
            s->layer->AppendChild(connector.release());
        }
        for (int i = 0; i < kPictures; ++i) {
            const int32_t x = pos(rng), y = pos(rng), side = extent(rng) * 2;
            AddPicture(*s, rng, CRect(x, y, x + side, y + side));
        }
        for (int i = 0; i < kFrames; ++i) {
            const int32_t x = pos(rng), y = pos(rng);
            AddFrame(*s, rng, x, y);
        }
        return s;
    }();
    return *scene;
}

void DirectCairo(benchmark::State& state)
{
    DrawDirectPage(state, GetScene().steps, kSize, kUnitsPerPixel);
}

void ExportRenderer(benchmark::State& state)
{
    Scene& s = GetScene();
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    CExportRenderer renderer(&s.spread);
    for (auto _ : state) {
        rc.Clear(0);
        rc.Render(renderer);
        benchmark::DoNotOptimize(rc.GetPixel(0, 0));
    }
}

} // namespace

BENCHMARK(DirectCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(ExportRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
