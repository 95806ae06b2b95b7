// A page of 200 mixed objects (library shapes, drawn curves, elbow
// connectors and pictures) in a page view of 1000 x 1200 pixels at 100 %:
// the whole view drawn again, against drawing again only what one object's
// move invalidated (its old and its new place). Each paint covers what the
// view asked the window to repaint, as the window's update region would.

#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "view/IViewHost.h"
#include "view/KendrelView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kWidth = 1000, kHeight = 1200;
constexpr int kShapes = 90, kCurves = 60, kConnectors = 30, kPictures = 20;
constexpr int kPictureSide = 64;

Kernel::CPtr<BitmapResource> MakePicture(std::mt19937& rng)
{
    std::uniform_int_distribution<unsigned> byte(0, 255);
    CLtBitmap pixels;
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

// Collects what the view asks the window to repaint, as the window's
// update region would.
struct DamageHost : IViewHost {
    void InvalidateWindow(const CRect& client) override
    {
        if (damage.IsRectEmpty())
            damage = client;
        else
            damage.UnionRect(damage, client);
    }
    CRect Take()
    {
        const CRect r = damage;
        damage.SetRectEmpty();
        return r;
    }
    CRect damage;
};

struct Scene {
    Scene()
    {
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterDocumentClasses();
        AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
        auto model = std::make_unique<DocModelMultiple>();
        DocModelMultiple* pages = model.get();
        doc.SetDocModel(std::move(model));
        pages->CreateDefaultPages();
        Spread* spread = doc.GetSpread(0);
        Layer* layer = spread->GetTopLayer();
        const CRect page = spread->GetPageRect(0);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int32_t> px(page.left, page.right - 40000);
        std::uniform_int_distribution<int32_t> py(page.top, page.bottom - 40000);
        std::uniform_int_distribution<int32_t> extent(8000, 40000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        auto paint = [&](DrawObject& o) {
            o.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(byte(rng), byte(rng), byte(rng)))));
            o.SetPenFill(CFillSolid(CRGBColour(MakeRGB(byte(rng), byte(rng), byte(rng)))));
            o.SetLineStyle(CLineStyleSolid(600));
        };
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = px(rng), y = py(rng);
            paint(*shape);
            shape->InitialiseInRect(CRect(x, y, x + extent(rng), y + extent(rng)));
            layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kCurves; ++i) {
            auto curve = std::make_unique<PolyCurveObject>();
            const int32_t x = px(rng), y = py(rng), w = extent(rng), h = extent(rng);
            O2DPolyCurve path;
            O2DCurve& c = path.AddNew();
            c.StartCurve(CPoint(x, y));
            c.AddCubic(CPoint(x + w, y - h / 2), CPoint(x + w, y + h), CPoint(x + w / 2, y + h));
            c.AddLine(CPoint(x, y + h / 2));
            if (i % 2)
                c.AddClose();
            paint(*curve);
            curve->SetCurve(path);
            layer->AppendChild(curve.release());
        }
        for (int i = 0; i < kConnectors; ++i) {
            auto connector = std::make_unique<ConnectorObject>();
            connector->SetRouteType(ConnectorRouteType::Elbow);
            O2DCurve ends;
            ends.StartCurve(CPoint(px(rng), py(rng)));
            ends.AddLine(CPoint(px(rng), py(rng)));
            connector->Reroute(nullptr, ends);
            connector->SetConnectorCurve(ends);
            connector->SetBrushFill(CFillNone());
            connector->SetPenFill(CFillSolid(CRGBColour(MakeRGB(byte(rng), byte(rng), byte(rng)))));
            connector->SetLineStyle(CLineStyleSolid(900));
            layer->AppendChild(connector.release());
        }
        for (int i = 0; i < kPictures; ++i) {
            Kernel::CPtr<BitmapResource> resource = MakePicture(rng);
            auto picture = std::make_unique<BitmapObject>(resource.get());
            const int32_t x = px(rng), y = py(rng), side = extent(rng);
            picture->InitialiseInRect(CRect(x, y, x + side, y + side));
            if (i == kPictures / 2)
                moved = picture.get();
            layer->AppendChild(picture.release());
        }
        view = std::make_unique<KendrelView>(&doc);
        view->SetHost(&host);
        view->SetClientSize(kWidth, kHeight);
        view->OnInitialUpdate();
        view->OnDraw(CRect(0, 0, kWidth, kHeight));
        view->SetZoom(100, 100);
        view->SetScrollCenter(O2DDblPoint(
            view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(page.CenterPoint())));
        view->OnDraw(CRect(0, 0, kWidth, kHeight));
    }
    // Moves the object a little, one way and back by turns, as a move
    // command does: boxes renewed, old and new place invalidated.
    void MoveOne()
    {
        view->InvalidateObject(moved);
        moved->Transform(O2DLtTranslate(step, step));
        step = -step;
        for (DrawObject* o = moved; o; o = o->GetDrawParent())
            o->InvalidateBounds();
        view->InvalidateObject(moved);
    }
    KendrelDoc doc;
    DamageHost host;
    std::unique_ptr<KendrelView> view;
    DrawObject* moved = nullptr;
    int32_t step = 7200;
};

Scene& GetScene()
{
    static Scene* scene = new Scene;
    return *scene;
}

void BM_FullRedrawAfterMove(benchmark::State& state)
{
    Scene& s = GetScene();
    for (auto _ : state) {
        s.MoveOne();
        s.view->InvalidateAll(false);
        s.view->OnDraw(s.host.Take());
    }
}
BENCHMARK(BM_FullRedrawAfterMove)->Unit(benchmark::kMillisecond);

void BM_PartialRedrawAfterMove(benchmark::State& state)
{
    Scene& s = GetScene();
    for (auto _ : state) {
        s.MoveOne();
        s.view->OnDraw(s.host.Take());
    }
}
BENCHMARK(BM_PartialRedrawAfterMove)->Unit(benchmark::kMillisecond);

} // namespace
