// Cost of turning a whole frame into window pixels, as the window does for
// the rows it shows: at 1x, and at 2x into a letterboxed 1400 x 1000 window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/frame_convert.h"
#include "full_level.h"
#include "game/frame.h"
#include "machine/graphics.h"
#include "support/argb_rows.h"

namespace {

// A real picture to convert: a dealt level after some frames.
void DrawSomeFrames() {
  DealFullLevel();
  for (int i = 0; i < 50; ++i) RunFrame();
}

void BM_PresentConvert(benchmark::State& state) {
  DrawSomeFrames();
  const int scale = static_cast<int>(state.range(0));
  // A window wider and taller than the picture, as a resized one is.
  const int pitch = screenWidth * scale + 120;
  std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch * (screenHeight * scale + 40)));
  std::uint32_t* const picture = window.data() + 20 * pitch + 60;
  for (auto _ : state) {
    ConvertRows(graph.Pixels(), graph.BkColour(), 0, screenHeight - 1, scale, picture, pitch);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentConvert)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
