#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DMapCurves.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DShapeMan.h"

namespace {

// A closed star-like curve of `segments` cubic segments about 10 inches across.
O2DPolyCurve LargeCurve(int segments) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> wobble(0.8, 1.2);
  const double r = 360000;
  auto at = [&](double a, double f) { return O2DDblPoint(r * f * std::cos(a), r * f * std::sin(a)).Round(); };
  O2DPolyCurve pc;
  O2DCurve& c = pc.AddNew();
  c.StartCurve(at(0, 1));
  for (int i = 0; i < segments; ++i) {
    const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
    const double m = (a1 - a0) / 3;
    c.AddCubic(at(a0 + m, wobble(rng)), at(a0 + 2 * m, wobble(rng)), i + 1 == segments ? c.GetFirstPoint() : at(a1, 1));
  }
  c.AddClose();
  return pc;
}

void BM_ExpandAdaptive(benchmark::State& state) {
  const O2DPolyCurve pc = LargeCurve(static_cast<int>(state.range(0)));
  const double tol = static_cast<double>(state.range(1));
  size_t points = 0;
  for (auto _ : state) {
    O2DPolyPolygon out;
    pc.ExpandAdaptive(out, tol);
    points = out.GetTotalPointCount();
    benchmark::DoNotOptimize(out);
  }
  state.counters["points"] = static_cast<double>(points);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExpandAdaptive)->Args({1000, 250})->Args({10000, 250})->Args({10000, 1});

void BM_PointInRegion(benchmark::State& state) {
  O2DPolyPolygon poly;
  LargeCurve(static_cast<int>(state.range(0))).ExpandAdaptive(poly, 250);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> coord(-450000, 450000);
  std::vector<CPoint> probes(1024);
  for (auto& p : probes) p = {coord(rng), coord(rng)};
  size_t i = 0, inside = 0;
  for (auto _ : state) {
    inside += O2DGeometry::IsPointInRegion(poly, probes[i++ & 1023], O2DGeometry::kWinding);
  }
  benchmark::DoNotOptimize(inside);
  state.counters["edges"] = static_cast<double>(poly.GetTotalPointCount());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointInRegion)->Arg(1000)->Arg(10000);

void BM_PointNearRegion(benchmark::State& state) {
  O2DPolyPolygon poly;
  LargeCurve(10000).ExpandAdaptive(poly, 250);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int32_t> coord(-450000, 450000);
  std::vector<CPoint> probes(1024);
  for (auto& p : probes) p = {coord(rng), coord(rng)};
  size_t i = 0, near = 0;
  for (auto _ : state) near += O2DGeometry::IsPointNearRegion(poly, probes[i++ & 1023], 250);
  benchmark::DoNotOptimize(near);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointNearRegion);

// Union of many overlapping flattened circles scattered over a page.
void BM_ClipperUnion(benchmark::State& state) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> coord(0, 612000);
  O2DPolyCurve circles;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const int32_t x = coord(rng), y = coord(rng);
    circles.AddEllipse(CRect(x, y, x + 36000, y + 36000));
  }
  O2DPolyPolygon in;
  circles.ExpandAdaptive(in, 250);
  for (auto _ : state) {
    O2DPolyPolygon out;
    O2DShapeMan::Union(in, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["inputPoints"] = static_cast<double>(in.GetTotalPointCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClipperUnion)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Curves put back into the union of many overlapping circles.
void BM_MapExpandedCurves(benchmark::State& state) {
  std::mt19937 rng(13);
  std::uniform_int_distribution<int32_t> coord(0, 612000);
  O2DPolyCurve a, b;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const int32_t x = coord(rng), y = coord(rng);
    (i % 2 ? b : a).AddEllipse(CRect(x, y, x + 72000, y + 72000));
  }
  std::vector<O2DPolyCurve> curves{a, b};
  std::vector<O2DPolyPolygon> polys(2);
  a.ExpandAdaptive(polys[0], 1);
  b.ExpandAdaptive(polys[1], 1);
  O2DPolyPolygon merged;
  O2DShapeMan::GpcPolygonClip(polys[0], polys[1], merged, O2DShapeMan::kUnion);
  for (auto _ : state) {
    O2DPolyCurve out;
    O2DMapCurves::MapExpandedCurves(curves, polys, merged, out, 4);
    benchmark::DoNotOptimize(out);
  }
  state.counters["contourPoints"] = static_cast<double>(merged.GetTotalPointCount());
}
BENCHMARK(BM_MapExpandedCurves)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_TransformCurve(benchmark::State& state) {
  O2DPolyCurve pc = LargeCurve(10000);
  const O2DLtGeneral t = O2DLtScale(1.0001, 0.9999) * O2DLtRotate(0.001) * O2DLtTranslate(3, 4);
  for (auto _ : state) {
    pc.Transform(t);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 30001);
}
BENCHMARK(BM_TransformCurve);

}  // namespace
