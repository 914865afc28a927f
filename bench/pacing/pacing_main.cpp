// Frame pacing in the real window: how far each Delay period strays from the
// 10 ms floor plus its delay, with nothing drawn and with a figure moving.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "machine/console.h"
#include "machine/graphics.h"

namespace {

constexpr int frames = 1000;
constexpr double frameFloorMs = 10;

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * values.size())) - 1;
  return values[std::min(rank, values.size() - 1)];
}

// A small circle crossing the screen, so that every frame has rows to show.
void DrawMovingCircle(int frame) {
  const auto x = static_cast<std::int16_t>(20 + frame % 600);
  graph.SetColor(0);
  graph.Circle(static_cast<std::int16_t>(x - 1), 240, 10);
  graph.SetColor(14);
  graph.Circle(x, 240, 10);
}

void MeasurePacing(std::uint16_t delayMs, bool drawing) {
  std::vector<double> errors;
  errors.reserve(frames);
  Delay(delayMs);  // the first period starts from wherever the clock stood
  auto last = Clock::now();
  for (int i = 0; i < frames; ++i) {
    if (drawing) DrawMovingCircle(i);
    Delay(delayMs);
    const auto now = Clock::now();
    const double periodMs = std::chrono::duration<double, std::milli>(now - last).count();
    errors.push_back(std::fabs(periodMs - (frameFloorMs + delayMs)));
    last = now;
  }
  std::printf("Delay(%2d) %-8s %d frames: |error| median %.3f ms, p99 %.3f ms, max %.3f ms\n",
              delayMs, drawing ? "drawing" : "idle", frames, Percentile(errors, 0.5),
              Percentile(errors, 0.99), Percentile(errors, 1.0));
}

}  // namespace

int main() {
  SdlBackend backend;
  UseBackend(backend);
  graph.InitGraph();
  if (!graph.IsOpen()) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  for (const bool drawing : {false, true}) {
    MeasurePacing(5, drawing);
    MeasurePacing(0, drawing);
  }
  graph.CloseGraph();
  return 0;
}
