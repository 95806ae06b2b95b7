// 10,000 random commands done, then undone, on a 100-page site (40 objects
// a page): the cost of a command and of its undo, whole steps with their
// transactions and hints.
#include "../../tests/commands/RandomEdits.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCommands = 10000;

void BM_DoAndUndoTenThousandCommands(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vt::test::CmdDoc d(100, kCommands + 1);
        vt::test::FillSite(d, 40);
        vt::test::RandomEditor editor(d, 7);
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kCommands; ++i)
            editor.Step();
        const auto t1 = std::chrono::steady_clock::now();
        int undone = 0;
        while (d.Stack().Undo())
            ++undone;
        const auto t2 = std::chrono::steady_clock::now();
        state.counters["do_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.counters["undo_ms"] = std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.counters["steps"] = undone;
        benchmark::DoNotOptimize(undone);
    }
}
BENCHMARK(BM_DoAndUndoTenThousandCommands)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
