// Cloning a group of 10,000 draw objects, each with a fill, a line and a
// transform, as copy and paste or duplicate does.

#include "objects/DrawObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Shape : public DrawObject {
public:
    Shape() = default;
    Shape(const Shape&) = default;
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Shape>(*this); }
};

std::unique_ptr<Shape> MakeGroup(int count)
{
    auto group = std::make_unique<Shape>();
    DrawObject* last = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* s = new Shape;
        s->SetSize(CSize(1000 + i, 2000));
        s->SetTransform(O2DLtGeneral(1, 0, i * 100.0, 0, 1, i * 50.0));
        s->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x102030 + i)));
        s->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0)));
        s->SetLineStyle(OrvelGDI::CLineStyleSolid(1500));
        s->SetLabel(L"Shape");
        if (last)
            last->InsertAfter(s);
        else
            group->AppendChild(s);
        last = s;
    }
    return group;
}

void BM_CloneGroup(benchmark::State& state)
{
    const auto group = MakeGroup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<DrawObject> copy(group->Clone(false));
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CloneGroup)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
