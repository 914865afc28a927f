// Cost of turning the framebuffer into window pixels: the palette lookup the
// window does for every row it uploads, alone and with a 2x enlargement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "full_level.h"
#include "game/level.h"
#include "platform/graphics.h"
#include "platform/palette.h"

namespace {

constexpr int scaledWidth = 2 * screenWidth;

// The same lookup as the window's upload of a whole frame.
void ConvertFrame(std::vector<std::uint32_t>& argb) {
  const Framebuffer& pixels = graph.Pixels();
  const std::uint8_t bkColor = graph.BkColor();
  for (std::size_t i = 0; i < argb.size(); ++i) {
    argb[i] = 0xFF000000u | ShownColour(pixels[i], bkColor);
  }
}

// Every pixel doubled across, every row doubled down.
void ScaleTwice(const std::vector<std::uint32_t>& argb, std::vector<std::uint32_t>& scaled) {
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint32_t* from = &argb[static_cast<std::size_t>(y * screenWidth)];
    std::uint32_t* to = &scaled[static_cast<std::size_t>(2 * y * scaledWidth)];
    for (int x = 0; x < screenWidth; ++x) {
      to[2 * x] = from[x];
      to[2 * x + 1] = from[x];
    }
    std::copy(to, to + scaledWidth, to + scaledWidth);
  }
}

// A real picture to convert: a dealt level after some frames.
void DrawSomeFrames() {
  DealFullLevel();
  for (int i = 0; i < 50; ++i) RunFrame();
}

void BM_PresentConvert1x(benchmark::State& state) {
  DrawSomeFrames();
  std::vector<std::uint32_t> argb(screenWidth * screenHeight);
  for (auto _ : state) {
    ConvertFrame(argb);
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentConvert1x)->Unit(benchmark::kMicrosecond);

void BM_PresentConvert2x(benchmark::State& state) {
  DrawSomeFrames();
  std::vector<std::uint32_t> argb(screenWidth * screenHeight);
  std::vector<std::uint32_t> scaled(4 * argb.size());
  for (auto _ : state) {
    ConvertFrame(argb);
    ScaleTwice(argb, scaled);
    benchmark::DoNotOptimize(scaled.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentConvert2x)->Unit(benchmark::kMicrosecond);

}  // namespace
