// Cost of one game frame at full load, and of one fish's step within it.
#include <benchmark/benchmark.h>

#include "full_level.h"
#include "game/frame.h"
#include "world/bodies.h"

namespace {

// Bites and deliveries thin the level out; a fresh deal every so many
// frames keeps it at full load.
constexpr int framesPerDeal = 1000;

// Runs step once per iteration on a level kept at full load.
template <typename Step>
void AtFullLoad(benchmark::State& state, Step step) {
  DealFullLevel();
  int frames = 0;
  for (auto _ : state) {
    if (++frames == framesPerDeal) {
      state.PauseTiming();
      DealFullLevel();
      frames = 0;
      state.ResumeTiming();
    }
    step();
  }
}

void BM_RunFrame(benchmark::State& state) {
  AtFullLoad(state, RunFrame);
  state.counters["fish"] = world.fishCount;
  state.counters["pearls"] = world.pearlCount;
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// Fish.Update for every fish of the table, without their drawing.
void BM_FishUpdate(benchmark::State& state) {
  AtFullLoad(state, [] {
    for (int i = 1; i <= world.fishCount; ++i) world.fishTable[i].Update();
  });
  state.counters["perFish"] = benchmark::Counter(
      MaxFish, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FishUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
