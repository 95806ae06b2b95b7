// A page of 200 mixed objects (library shapes, drawn curves, elbow connectors
// and pictures) drawn into a 2000 x 2000 render context through the object
// tree, against the same paths and pictures drawn with cairo calls directly.
// The object drawing must stay within 1.3 times the direct time.

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/RegisterObjectClasses.h"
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

#include "support/DirectPage.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <random>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSize = 2000;
constexpr double kUnitsPerPixel = 100;
constexpr int kShapes = 90, kCurves = 60, kConnectors = 30, kPictures = 20;
constexpr int kPictureSide = 64;

struct Scene {
    Spread spread;
    Layer* layer = nullptr;
    std::vector<DirectStep> direct;
    std::vector<cairo_surface_t*> surfaces;
};

Kernel::CPtr<BitmapResource> MakePicture(std::mt19937& rng, CLtBitmap& pixels)
{
    std::uniform_int_distribution<unsigned> byte(0, 255);
    pixels.Create(kPictureSide, kPictureSide, 24, CLtBitmap::kOrderRGB);
    const uint8_t a[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    const uint8_t b[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            const uint8_t* c = ((x / 8 + y / 8) % 2) ? a : b;
            std::copy(c, c + 3, pixels.GetRow(y) + 3 * x);
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(pixels);
    return resource;
}

Scene& GetScene()
{
    static Scene* scene = [] {
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        auto* s = new Scene;
        s->layer = new Layer;
        s->spread.AppendChild(s->layer);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int32_t> pos(0, kSize * int32_t(kUnitsPerPixel) - 20000);
        std::uniform_int_distribution<int32_t> extent(3000, 20000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        auto colour = [&] { return MakeRGB(byte(rng), byte(rng), byte(rng)); };
        auto paint = [&](DrawObject& o, DirectStep& d) {
            d.fill = colour();
            d.line = colour();
            d.width = 300;
            o.SetBrushFill(CFillSolid(CRGBColour(d.fill)));
            o.SetPenFill(CFillSolid(CRGBColour(d.line)));
            o.SetLineStyle(CLineStyleSolid(d.width));
        };
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = pos(rng), y = pos(rng);
            const CRect r(x, y, x + extent(rng), y + extent(rng));
            DirectStep d;
            paint(*shape, d);
            shape->InitialiseInRect(r);
            shape->GetQuickShape().GetOutline(d.path, CRect(CPoint(0, 0), shape->GetObjectSize()));
            d.path.Transform(shape->GetLocalTransform());
            s->direct.push_back(std::move(d));
            s->layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kCurves; ++i) {
            auto curve = std::make_unique<PolyCurveObject>();
            const int32_t x = pos(rng), y = pos(rng), w = extent(rng), h = extent(rng);
            O2DPolyCurve path;
            O2DCurve& c = path.AddNew();
            c.StartCurve(CPoint(x, y));
            c.AddCubic(CPoint(x + w, y - h / 2), CPoint(x + w, y + h), CPoint(x + w / 2, y + h));
            c.AddLine(CPoint(x, y + h / 2));
            if (i % 2)
                c.AddClose();
            DirectStep d;
            paint(*curve, d);
            curve->SetCurve(path);
            d.path = path;
            s->direct.push_back(std::move(d));
            s->layer->AppendChild(curve.release());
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
            s->direct.push_back(std::move(d));
            s->layer->AppendChild(connector.release());
        }
        for (int i = 0; i < kPictures; ++i) {
            CLtBitmap pixels;
            Kernel::CPtr<BitmapResource> resource = MakePicture(rng, pixels);
            auto picture = std::make_unique<BitmapObject>(resource.get());
            const int32_t x = pos(rng), y = pos(rng), side = extent(rng) * 2;
            DirectStep d;
            d.box = CRect(x, y, x + side, y + side);
            picture->InitialiseInRect(d.box);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureSide, kPictureSide);
            cairo_surface_flush(surface);
            unsigned char* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            for (int yy = 0; yy < kPictureSide; ++yy)
                for (int xx = 0; xx < kPictureSide; ++xx) {
                    const uint8_t* p = pixels.GetRow(yy) + 3 * xx;
                    reinterpret_cast<uint32_t*>(data + yy * stride)[xx] = (uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
                }
            cairo_surface_mark_dirty(surface);
            s->surfaces.push_back(surface);
            d.picture = surface;
            s->direct.push_back(std::move(d));
            s->layer->AppendChild(picture.release());
        }
        return s;
    }();
    return *scene;
}

void DirectCairo(benchmark::State& state)
{
    DrawDirectPage(state, GetScene().direct, kSize, kUnitsPerPixel);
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
