// Walks of an object tree of about 100,000 nodes shaped like a document:
// spreads holding layers holding objects, some of them groups.

#include "objects/Tree.h"
#include "visitors/Visitor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class CountingVisitor : public Visitor {
public:
    explicit CountingVisitor(bool forward) : Visitor(0, forward) {}
    long count = 0;
    int VisitObject(Tree*) override
    {
        ++count;
        return WALK_CONTINUE;
    }
};

// 10 spreads x 10 layers x 200 objects, every tenth a group of 40: 100,111 nodes.
std::unique_ptr<Tree> MakeDocument()
{
    auto root = std::make_unique<Tree>();
    for (int s = 0; s < 10; ++s) {
        auto* spread = new Tree;
        root->LinkLastChild(spread);
        for (int l = 0; l < 10; ++l) {
            auto* layer = new Tree;
            spread->LinkLastChild(layer);
            Tree* last = nullptr;
            for (int o = 0; o < 200; ++o) {
                auto* object = new Tree;
                if (last)
                    last->InsertAfter(object);
                else
                    layer->AppendChild(object);
                last = object;
                if (o % 10 == 0)
                    for (int g = 0; g < 40; ++g)
                        object->AppendChild(new Tree);
            }
        }
    }
    return root;
}

void BM_VisitForward(benchmark::State& state)
{
    auto doc = MakeDocument();
    for (auto _ : state) {
        CountingVisitor v(true);
        benchmark::DoNotOptimize(Tree::Visit(doc.get(), &v, true));
        benchmark::DoNotOptimize(v.count);
    }
    CountingVisitor v(true);
    Tree::Visit(doc.get(), &v, true);
    state.counters["nodes"] = static_cast<double>(v.count);
    state.SetItemsProcessed(state.iterations() * v.count);
}
BENCHMARK(BM_VisitForward)->Unit(benchmark::kMicrosecond);

void BM_VisitBackward(benchmark::State& state)
{
    auto doc = MakeDocument();
    long nodes = 0;
    for (auto _ : state) {
        CountingVisitor v(false);
        benchmark::DoNotOptimize(Tree::Visit(doc.get(), &v, true));
        nodes = v.count;
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_VisitBackward)->Unit(benchmark::kMicrosecond);

void BM_VisitAllObjects(benchmark::State& state)
{
    auto doc = MakeDocument();
    long nodes = 0;
    for (auto _ : state) {
        CountingVisitor v(true);
        benchmark::DoNotOptimize(v.VisitAllObjects(doc.get()));
        nodes = v.count;
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_VisitAllObjects)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDestroy(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeDocument());
}
BENCHMARK(BM_BuildAndDestroy)->Unit(benchmark::kMillisecond);

} // namespace
