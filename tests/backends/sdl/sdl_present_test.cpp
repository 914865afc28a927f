// What the window shows, read back from its surface on SDL's dummy video
// driver: the picture in the palette, enlarged and letterboxed after a
// resize, a new background colour everywhere, and nothing while minimised.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "backends/sdl/sdl_backend.h"
#include "machine/graphics.h"
#include "machine/palette.h"
#include "sdl_window_fixture.h"
#include "support/fresh_program.h"

namespace {

class SdlPresentTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    for (Uint32 id = 1; window == nullptr && id < 1000; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
  }

  // A Delay long enough for a present to fall due and fit in.
  void ShowFrame() { backend->SleepUntil(backend->NowMs() + 40); }

  // The colour the window shows at one of its own pixels, as 0xRRGGBB.
  std::uint32_t Shown(int x, int y) const {
    SDL_Surface* const surface = SDL_GetWindowSurface(window);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
  }

  static void YellowSquare() {
    graph.SetFillStyle(solidFill, 14);
    graph.Bar(0, 0, 9, 9);
  }

  SDL_Window* window = nullptr;
};

TEST_F(SdlPresentTest, ThePictureFillsAWindowOfItsSize) {
  YellowSquare();
  ShowFrame();
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  ASSERT_EQ(width, screenWidth);  // the dummy screen leaves room for 1x only
  EXPECT_EQ(Shown(0, 0), palette[14]);
  EXPECT_EQ(Shown(9, 9), palette[14]);
  EXPECT_EQ(Shown(10, 9), palette[1]);
  EXPECT_EQ(Shown(639, 479), palette[1]);
}

TEST_F(SdlPresentTest, AResizedWindowShowsTheWholeFactorCentredOnBlack) {
  YellowSquare();
  ShowFrame();
  SDL_SetWindowSize(window, 1400, 1000);  // 2x, 60 px left and right, 20 above and below
  ShowFrame();
  const struct {
    int x, y;
    std::uint32_t colour;
  } cases[] = {
      {0, 0, 0x000000},      {59, 20, 0x000000},    {60, 19, 0x000000},    {60, 20, palette[14]},
      {79, 39, palette[14]}, {80, 39, palette[1]},  {79, 40, palette[1]},  {1339, 979, palette[1]},
      {1340, 979, 0x000000}, {1339, 980, 0x000000}, {1399, 999, 0x000000},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(SdlPresentTest, ANewBackgroundColourShowsEverywhereAtOnce) {
  YellowSquare();
  ShowFrame();
  graph.SetBkColor(4);  // no pixel is written, yet every colour 0 changes
  ShowFrame();
  EXPECT_EQ(Shown(320, 400), palette[4]);
  EXPECT_EQ(Shown(5, 5), palette[14]);
}

TEST_F(SdlPresentTest, OnlyTheRowsWrittenAreDrawnAgain) {
  ShowFrame();
  // A mark of our own on the window, in a row the game leaves alone.
  SDL_Surface* const surface = SDL_GetWindowSurface(window);
  SDL_Rect mark{300, 100, 4, 1};
  SDL_FillRect(surface, &mark, SDL_MapRGB(surface->format, 0xAA, 0x00, 0xAA));
  graph.SetColor(14);
  graph.Line(0, 99, 639, 99);
  graph.Line(0, 101, 639, 101);
  ShowFrame();
  EXPECT_EQ(Shown(300, 99), palette[14]);
  EXPECT_EQ(Shown(300, 100), palette[5]);
  EXPECT_EQ(Shown(300, 101), palette[14]);
}

TEST_F(SdlPresentTest, NothingIsDrawnWhileMinimisedAndAllOfItAfter) {
  ShowFrame();
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  ShowFrame();
  YellowSquare();
  ShowFrame();
  EXPECT_EQ(Shown(5, 5), palette[1]);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  ShowFrame();
  EXPECT_EQ(Shown(5, 5), palette[14]);
}

}  // namespace
