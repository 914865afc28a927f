// Reading a config file of many bad lines: each left out costs its own
// line, not a parse of the whole file again.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "options/config_file.h"

namespace {

InputNames NoNames() {
  return {[](std::string_view) -> std::optional<int> { return 1; },
          [](std::string_view) -> std::optional<int> { return 1; }};
}

void BM_ConfigOfBadLines(benchmark::State& state) {
  std::string text = "[window]\nfullscreen = true\n";
  for (int i = 0; i < state.range(0); ++i) text += i % 10 == 9 ? "\xff\n" : "= bad\n";
  text += "scale = 3\n";
  for (auto _ : state) {
    Options options;
    std::ostringstream warnings;
    ReadConfigText(text, "vexa.toml", NoNames(), options, warnings);
    benchmark::DoNotOptimize(options.window.scale);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConfigOfBadLines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
