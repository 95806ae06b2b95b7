// Enhanced metafiles of 1x, 10x and 100x as many records of one kind, played
// onto a small picture: distinct pens (the colour list gathers each), edits
// of a 65,535-entry palette, and runs of excluded clip rectangles. The cost
// grows linearly with the records.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CMetafile.h"

using namespace OrvelGDI;

namespace {

class Emf {
public:
    void Record(uint32_t type, const std::vector<uint32_t>& words)
    {
        Put(type);
        Put(uint32_t(8 + 4 * words.size()));
        for (uint32_t w : words)
            Put(w);
    }
    // A 100 x 50 mm frame on a device of 10 pixels a millimetre.
    std::string Bytes() const
    {
        const uint32_t header[22] = {1, 88, 0, 0, 999, 499, 0, 0, 10000, 5000, 0x464D4520,
                                     0x10000, 0, 0, 0, 0, 0, 0, 1000, 500, 100, 50};
        std::string out(reinterpret_cast<const char*>(header), sizeof header);
        out += m_body;
        const uint32_t eof[5] = {14, 20, 0, 0, 20};
        return out.append(reinterpret_cast<const char*>(eof), sizeof eof);
    }

private:
    void Put(uint32_t w) { m_body.append(reinterpret_cast<const char*>(&w), 4); }
    std::string m_body;
};

void Play(benchmark::State& state, const std::string& bytes, bool gatherColours)
{
    CMetafile metafile;
    if (!metafile.Load(bytes)) {
        state.SkipWithError("not loaded");
        return;
    }
    for (auto _ : state) {
        if (gatherColours) {
            CColourMapper colours;
            metafile.FillMap(colours);
            benchmark::DoNotOptimize(colours.GetCount());
        } else {
            CAlphaBitmapRC rc(200, 100);
            rc.SetViewTransform(O2DLtBase(0.002, 0, 0, 0, 0.002, 0));
            rc.DrawMetafile(metafile, 0, 0, 100000, 50000);
        }
    }
    state.counters["records"] = double(state.range(0));
}

void BM_DistinctPens(benchmark::State& state)
{
    Emf emf;
    for (int64_t i = 0; i < state.range(0); ++i) {
        emf.Record(38, {1, 0, 1, 0, uint32_t(i) & 0xFFFFFF});
        emf.Record(40, {1});
    }
    Play(state, emf.Bytes(), true);
}
BENCHMARK(BM_DistinctPens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same pens each drawing a short line.
void BM_DistinctPensDrawing(benchmark::State& state)
{
    Emf emf;
    for (int64_t i = 0; i < state.range(0); ++i) {
        emf.Record(38, {1, 0, 1, 0, uint32_t(i) & 0xFFFFFF});
        emf.Record(37, {1});
        emf.Record(27, {uint32_t(i % 1000), 10});
        emf.Record(54, {uint32_t(i % 1000), 20});
        emf.Record(37, {0x80000007});
        emf.Record(40, {1});
    }
    Play(state, emf.Bytes(), false);
}
BENCHMARK(BM_DistinctPensDrawing)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PaletteEdits(benchmark::State& state)
{
    Emf emf;
    std::vector<uint32_t> palette = {1, 0x300 | 0xFFFFu << 16};
    palette.resize(palette.size() + 0xFFFF, 0);
    emf.Record(49, palette);
    emf.Record(48, {1});
    for (int64_t i = 0; i < state.range(0); ++i)
        emf.Record(50, {1, uint32_t(i) & 0xFFFF, 1, uint32_t(i) & 0xFFFFFF});
    Play(state, emf.Bytes(), false);
}
BENCHMARK(BM_PaletteEdits)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_ExcludedClipRects(benchmark::State& state)
{
    Emf emf;
    for (int64_t i = 0; i < state.range(0); ++i) {
        const uint32_t x = uint32_t(i % 200) * 5, y = uint32_t(i / 200 % 100) * 5;
        emf.Record(29, {x, y, x + 3, y + 3});
    }
    emf.Record(39, {1, 0, 0xFF, 0});
    emf.Record(37, {1});
    emf.Record(43, {0, 0, 1000, 500});
    Play(state, emf.Bytes(), false);
}
BENCHMARK(BM_ExcludedClipRects)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
