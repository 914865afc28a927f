// The squared distance that every range test takes, against an inlined form
// with the same rounding: does the library's round() cost what it seems to?
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "core/numbers.h"

namespace {

// Halves away from zero, exact for the non-negative values a squared
// distance takes: the fraction v - trunc(v) of a double is exact.
inline std::int32_t RoundNonNegative(double v) {
  const double whole = std::trunc(v);
  return static_cast<std::int32_t>(whole) + (v - whole >= 0.5 ? 1 : 0);
}

inline std::int32_t InlineDistSq(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return RoundNonNegative(dx * dx + dy * dy);
}

struct Points {
  std::vector<double> xs, ys;
};

// Screen positions with fractions, as bodies have them.
const Points& SomePoints() {
  static const Points points = [] {
    Points p;
    std::mt19937_64 gen(53);
    std::uniform_real_distribution<double> x(-60.0, 700.0), y(0.0, 479.0);
    for (int i = 0; i < 4096; ++i) {
      p.xs.push_back(x(gen));
      p.ys.push_back(y(gen));
    }
    return p;
  }();
  return points;
}

template <std::int32_t (*F)(double, double, double, double)>
void SumDistances(benchmark::State& state) {
  const Points& p = SomePoints();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < p.xs.size(); ++i) sum += F(p.xs[i], p.ys[i], p.xs[0], p.ys[i - 1]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.xs.size() - 1));
}

void BM_DistSq(benchmark::State& state) {
  SumDistances<DistSq>(state);
}
BENCHMARK(BM_DistSq);

void BM_DistSqInlineRounding(benchmark::State& state) {
  // Both must agree on every pair, halves included, or the figure means nothing.
  const Points& p = SomePoints();
  for (std::size_t i = 0; i < p.xs.size(); ++i) {
    for (const double half : {0.5, 2.5, 1e6 + 0.5, 0.49999999999999994}) {
      if (RoundNonNegative(half) != Round(half) ||
          InlineDistSq(p.xs[i], p.ys[i], p.xs[0], p.ys[0]) !=
              DistSq(p.xs[i], p.ys[i], p.xs[0], p.ys[0])) {
        state.SkipWithError("inline rounding differs from Round");
        return;
      }
    }
  }
  SumDistances<InlineDistSq>(state);
}
BENCHMARK(BM_DistSqInlineRounding);

}  // namespace
