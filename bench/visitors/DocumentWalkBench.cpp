// A whole-document walk with a counting visitor over 100,000 page objects:
// 100 page spreads of one page, each with 500 objects on its layer, every
// tenth a group of 10. Every object goes through its own Accept
// and the layer through the layer rule, as in a real pass.

#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "visitors/Visitor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Shape : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Shape>(*this); }
};

class CountingVisitor : public Visitor {
public:
    explicit CountingVisitor(bool forward) : Visitor(0, forward) {}
    long count = 0;
    int VisitDrawObject(Visited<DrawObject>) override
    {
        ++count;
        return WALK_CONTINUE;
    }
};

// Siblings are linked after the previous one: appending walks the list.
void Link(Tree* parent, Tree*& last, Tree* node)
{
    if (last)
        last->InsertAfter(node);
    else
        parent->AppendChild(node);
    last = node;
}

void FillLayer(Layer* layer, int objects)
{
    Tree* last = nullptr;
    for (int o = 0; o < objects; ++o) {
        auto* object = new Shape;
        Link(layer, last, object);
        Tree* lastChild = nullptr;
        for (int g = 0; o % 10 == 0 && g < 10; ++g)
            Link(object, lastChild, new Shape);
    }
}

struct Site {
    Site()
    {
        RegisterDocumentClasses();
        doc = std::make_unique<KendrelDoc>();
        for (int s = 0; s < 100; ++s) {
            auto* spread = new Spread;
            doc->InsertSpread(spread);
            spread->InsertPage(std::make_unique<Page>(), nullptr);
            FillLayer(spread->GetTopLayer(), 500);
        }
    }
    std::unique_ptr<KendrelDoc> doc;
};

void Walk(benchmark::State& state, bool forward)
{
    Site site;
    long objects = 0;
    for (auto _ : state) {
        CountingVisitor v(forward);
        benchmark::DoNotOptimize(v.VisitDocument(site.doc.get()));
        objects = v.count;
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.SetItemsProcessed(state.iterations() * objects);
}

void BM_DocumentWalkForward(benchmark::State& state)
{
    Walk(state, true);
}
BENCHMARK(BM_DocumentWalkForward)->Unit(benchmark::kMicrosecond);

void BM_DocumentWalkBackward(benchmark::State& state)
{
    Walk(state, false);
}
BENCHMARK(BM_DocumentWalkBackward)->Unit(benchmark::kMicrosecond);

} // namespace
