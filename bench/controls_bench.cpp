// What the window's options cost: the fill scale converting a frame into a
// 1366 x 768 screen, and one pass of taking events with and without a game
// controller (on SDL's dummy video driver).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "backends/sdl/fill_scale.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/virtual_pad.h"
#include "full_level.h"
#include "game/frame.h"
#include "machine/graphics.h"
#include "support/argb_rows.h"

namespace {

// range(0): 1 converts the whole frame, 0 the rows one game frame changed.
void BM_FillConvert(benchmark::State& state) {
  DealFullLevel();
  for (int i = 0; i < 50; ++i) RunFrame();
  FillScale fill;
  fill.LayOut(1366, 768);
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(fill.Width()) * fill.Height());
  std::vector<bool> changed;
  DirtyRowFlags rows{};
  graph.TakeDirtyRows(rows);
  rows.fill(true);
  fill.ConvertRows(graph.Pixels(), ArgbColours(), graph.BkColour(), rows, true, picture.data(),
                   fill.Width(), changed);
  const bool whole = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    RunFrame();
    graph.TakeDirtyRows(rows);
    if (whole) rows.fill(true);
    state.ResumeTiming();
    fill.ConvertRows(graph.Pixels(), ArgbColours(), graph.BkColour(), rows, whole, picture.data(),
                     fill.Width(), changed);
    benchmark::DoNotOptimize(picture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillConvert)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// range(0): 0 no controller, 1 one lying still, 2 one whose stick moves
// before every pass (an event for each).
void BM_EventPass(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  graph = GraphicsDevice{};
  SdlBackend backend;
  UseBackend(backend);
  graph.InitGraph();
  std::unique_ptr<VirtualPad> pad;
  if (state.range(0) > 0) {
    pad = std::make_unique<VirtualPad>();
    for (int i = 0; i < 100 && !pad->Taken(); ++i) backend.SleepUntil(backend.NowMs());
    if (!pad->Taken()) state.SkipWithError("the pad was not taken");
  }
  double travel = 0.9;
  for (auto _ : state) {
    if (state.range(0) == 2) {
      travel = -travel;
      pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, travel);
    }
    backend.SleepUntil(backend.NowMs());
  }
  pad.reset();
  graph.CloseGraph();
}
BENCHMARK(BM_EventPass)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
