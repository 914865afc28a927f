// The squared distance that every range test of every body takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "core/numbers.h"

namespace {

// Times DistSq over 4096 points that are built on first use and then shared. The fixed generator
// seed gives every run the same points. Each timed pass adds up the distances and hands the sum to
// DoNotOptimize, so the compiler can't drop the calls.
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
    // Starts at 1 because each step reads ys[i - 1], so 4096 points make 4095 calls.
    for (std::size_t i = 1; i < p.xs.size(); ++i) sum += F(p.xs[i], p.ys[i], p.xs[0], p.ys[i - 1]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.xs.size() - 1));
}

void BM_DistSq(benchmark::State& state) {
  SumDistances<DistSq>(state);
}
BENCHMARK(BM_DistSq);

}  // namespace
