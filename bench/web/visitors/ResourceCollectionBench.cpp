// The resource collection of a document with 1,000 pictures: 100 page
// spreads of one page, each with 10 pictures (every fifth in a group) on its
// layer, drawing on 250 embedded resources so that resources are shared as
// in a real site. Measured with and without the use counts.

#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceManager.h"
#include "web/visitors/CloneVisitor.h"
#include "web/visitors/ResourceVisitor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSpreads = 100;
constexpr int kPicturesPerSpread = 10;
constexpr int kResources = 250;

struct Site {
    Site()
    {
        O2DRegisterClasses();
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        RegisterResourceClasses();
        RegisterDocumentClasses();
        RegisterObjectClasses();
        RegisterShapeClasses();
        RegisterPictureClasses();
        doc = std::make_unique<KendrelDoc>();
        for (int i = 0; i < kResources; ++i) {
            OrvelGDI::CLtBitmap pixels;
            pixels.Create(8, 8, 24, OrvelGDI::CLtBitmap::kOrderRGB);
            pixels.GetRow(0)[0] = static_cast<uint8_t>(i);
            Kernel::CPtr<OrvelGDI::BitmapResource> r(new OrvelGDI::BitmapResource);
            r->CreateFromBitmap(pixels);
            resources.push_back(r);
        }
        int n = 0;
        for (int s = 0; s < kSpreads; ++s) {
            auto* spread = new Spread;
            doc->InsertSpread(spread);
            spread->InsertPage(std::make_unique<Page>(), nullptr);
            Tree* layer = spread->GetTopLayer();
            GroupObject* group = nullptr;
            for (int p = 0; p < kPicturesPerSpread; ++p, ++n) {
                auto* picture = new BitmapObject(resources[n % kResources].get());
                if (p % 5 == 0) {
                    group = new GroupObject;
                    layer->AppendChild(group);
                }
                (p % 5 == 4 ? static_cast<Tree*>(group) : layer)->AppendChild(picture);
            }
        }
    }
    std::vector<Kernel::CPtr<OrvelGDI::BitmapResource>> resources;
    std::unique_ptr<KendrelDoc> doc;
};

Site& TheSite()
{
    static Site site;
    return site;
}

void BM_CollectResources(benchmark::State& state)
{
    Site& site = TheSite();
    const bool counted = state.range(0) != 0;
    size_t links = 0;
    for (auto _ : state) {
        ResourceVisitor visitor(counted, true, 0);
        visitor.VisitDocument(site.doc.get());
        links = visitor.GetLinks().size();
        benchmark::DoNotOptimize(links);
    }
    state.counters["links"] = static_cast<double>(links);
}
BENCHMARK(BM_CollectResources)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Copying one page of 10 pictures into another document, which registers
// the pictures' resources with that document.
void BM_CopyPageIntoAnotherDocument(benchmark::State& state)
{
    Site& site = TheSite();
    KendrelDoc target;
    for (auto _ : state) {
        ResourceManager resources;
        CloneVisitor clone(false, true);
        clone.SetTargetDocument(&target);
        clone.SetTargetResources(&resources);
        std::unique_ptr<DrawObject> copy = clone.CloneObject(site.doc->GetSpread(0));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_CopyPageIntoAnotherDocument)->Unit(benchmark::kMicrosecond);

} // namespace
