// A 1,000-page document: building its spreads, routing points to spreads and
// pages in the multi-page view, and re-paginating it (turning facing pages on
// and off), each page holding a few objects.

#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPages = 1000;
constexpr int kObjectsPerPage = 4;

class Box : public DrawObject {
public:
    explicit Box(const CRect& r) : m_r(r) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }

private:
    CRect m_r;
};

struct Document {
    Document()
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->CreateDefaultPages();
    }
    void Build(int pages)
    {
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        for (int s = 0; s < doc.GetSpreadCount(); ++s) {
            Spread* spread = doc.GetSpread(s);
            for (int p = 0; p < spread->GetPageCount(); ++p) {
                const CPoint c = spread->GetPageRect(p).TopLeft();
                for (int o = 0; o < kObjectsPerPage; ++o)
                    spread->GetTopLayer()->AppendChild(
                        new Box(CRect(c.x + 10000 * o, c.y + 5000, c.x + 10000 * o + 8000, c.y + 20000)));
            }
        }
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
};

void BM_BuildSpreads(benchmark::State& state)
{
    for (auto _ : state) {
        Document d;
        d.Build(kPages);
        benchmark::DoNotOptimize(d.doc.GetSpreadCount());
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_BuildSpreads)->Unit(benchmark::kMillisecond);

void BM_HitTestMultiPage(benchmark::State& state)
{
    Document d;
    d.Build(kPages);
    TileEngine engine(&d.doc);
    engine.Init();
    engine.SetViewMode(TileEngine::kModeMultiPage, 0);
    engine.SetMultiPageGrid(1, 10);
    const CRect extent = engine.GetModel()->GetExtent();
    int64_t found = 0, i = 0;
    for (auto _ : state) {
        // Points spread over the whole grid.
        const CPoint p(extent.left + static_cast<int32_t>((i * 7919) % extent.Width()),
                       extent.top + static_cast<int32_t>((i * 104729) % extent.Height()));
        found += engine.GetPageNumberAtPoint(p) >= 0;
        ++i;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_HitTestMultiPage)->Unit(benchmark::kMicrosecond);

void BM_Repaginate(benchmark::State& state)
{
    Document d;
    d.Build(kPages);
    bool facing = false;
    for (auto _ : state) {
        facing = !facing;
        d.model->SetFacing(facing);
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_Repaginate)->Unit(benchmark::kMillisecond);

} // namespace
