// Selecting every one of 10,000 objects of a page and reading what the
// selection shows as one: its bounds, fill and line.

#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kObjects = 10000;

class Box : public DrawObject {
public:
    explicit Box(const CRect& r) : m_r(r) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
    void RecalcBounds() override { SetBoxes(m_r, m_r, m_r); }

private:
    CRect m_r;
};

// Every object without fill and with a none line but the last: the readings
// walk the whole selection before they find a value.
struct Page {
    Page()
    {
        RegisterDocumentClasses();
        doc.InsertSpread(spread);
        const OrvelGDI::CFillNone none;
        const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(0x0000FF));
        const OrvelGDI::CLineStyleSolid line(750);
        for (int i = 0; i < kObjects; ++i) {
            auto* box = new Box(CRect(i * 10, i % 100, i * 10 + 8, i % 100 + 8));
            box->SetBrushFill(i == kObjects - 1 ? static_cast<const OrvelGDI::CFill&>(red) : none);
            box->SetLineStyle(line);
            box->SetPenFill(i == kObjects - 1 ? static_cast<const OrvelGDI::CFill&>(red) : none);
            spread->AppendChild(box);
            objects.push_back(box);
        }
    }
    KendrelDoc doc;
    Spread* spread = new Spread;
    std::vector<DrawObject*> objects;
};

void BM_SelectAllAndReadCommonAttributes(benchmark::State& state)
{
    static Page page;
    for (auto _ : state) {
        Selection selection(&page.doc);
        for (DrawObject* object : page.objects)
            selection.Add(object);
        SelectionAttributes attributes(&selection);
        benchmark::DoNotOptimize(selection.GetBounds());
        benchmark::DoNotOptimize(attributes.GetObjectsFill());
        benchmark::DoNotOptimize(attributes.GetObjectsLine());
    }
}
BENCHMARK(BM_SelectAllAndReadCommonAttributes)->Unit(benchmark::kMillisecond);

// The readings alone, on a selection made once.
void BM_ReadCommonAttributes(benchmark::State& state)
{
    static Page page;
    Selection selection(&page.doc);
    for (DrawObject* object : page.objects)
        selection.Add(object);
    for (auto _ : state) {
        selection.ClearCachedBounds();
        SelectionAttributes attributes(&selection);
        benchmark::DoNotOptimize(selection.GetBounds());
        benchmark::DoNotOptimize(attributes.GetObjectsFill());
        benchmark::DoNotOptimize(attributes.GetObjectsLine());
    }
}
BENCHMARK(BM_ReadCommonAttributes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
