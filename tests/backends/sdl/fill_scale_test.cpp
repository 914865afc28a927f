// The fill scale: the largest 4:3 picture, each game pixel's centre in its
// own colour, blending only at the edges between game pixels, and only the
// changed rows converted again; then the same picture in a 1366 x 768
// window.
#include "backends/sdl/fill_scale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "sdl_window_fixture.h"
#include "support/argb_rows.h"

namespace {

// Tests the fill scaling at three levels: the samples along one axis, a picture converted into
// memory, and an SDL window read back. Random frames feed the last two, and one shared check finds
// where each game pixel's centre lands, taking a function for reading a pixel so that memory and
// window face the same test. The partial conversion depends on order: a full conversion first,
// then the changed frame together with the picture it updates.
const PixelColours colours = ArgbColours();

// The same seed gives the same frame on every run; the remainder keeps each pixel a palette index
// in 0..15.
Framebuffer RandomFrame(unsigned seed) {
  std::mt19937 random(seed);
  Framebuffer frame{};
  for (auto& pixel : frame) pixel = static_cast<std::uint8_t>(random() % 16);
  return frame;
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture comes in by value with its old pixels: at an unchanged size the resize keeps them,
// so rows the conversion skips still hold what they showed before. Background colour 1 is fixed
// here, and callers must expect the same.
Picture Fill(FillScale& scale, const Framebuffer& frame, const DirtyRowFlags& rows, bool all,
             Picture picture, std::vector<bool>& changed) {
  picture.width = scale.Width();
  picture.height = scale.Height();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  scale.ConvertRows(frame, colours, 1, rows, all, picture.pixels.data(), picture.width, changed);
  return picture;
}

// The window pixel where the centre of game pixel (x, y) falls shows its
// colour, for every game pixel.
void ExpectCentresShown(const Framebuffer& frame, std::uint8_t bkColor, int width, int height,
                        const std::function<std::uint32_t(int, int)>& shown) {
  int wrong = 0;
  for (int y = 0; y < screenHeight; ++y) {
    const int wy = static_cast<int>((y + 0.5) * height / screenHeight);
    for (int x = 0; x < screenWidth; ++x) {
      const int wx = static_cast<int>((x + 0.5) * width / screenWidth);
      const std::uint8_t colour = frame[static_cast<std::size_t>(y) * screenWidth + x];
      // Colour 0 shows as the background colour. The mask drops the top byte, which the window's
      // reader leaves at zero.
      const std::uint32_t expected = colours[colour == 0 ? bkColor : colour] & 0xFFFFFF;
      // The count goes up on every mismatch, but only the first five are printed.
      if ((shown(wx, wy) & 0xFFFFFF) != expected && ++wrong <= 5) {
        ADD_FAILURE() << "game pixel " << x << "," << y << " at " << wx << "," << wy;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(FillScale, TheLargestFourByThreePicture) {
  // The tighter side decides: 1366 x 768 is limited by height, 768 * 4 / 3 = 1024, and 1280 x 1024
  // by width, 1280 * 3 / 4 = 960.
  const struct {
    int areaWidth, areaHeight, width, height;
  } cases[] = {
      {1366, 768, 1024, 768},  {1600, 900, 1200, 900}, {1920, 1080, 1440, 1080},
      {1280, 1024, 1280, 960}, {640, 480, 640, 480},   {800, 1200, 800, 600},
  };
  for (const auto& c : cases) {
    FillScale scale;
    scale.LayOut(c.areaWidth, c.areaHeight);
    EXPECT_EQ(scale.Width(), c.width) << c.areaWidth << "x" << c.areaHeight;
    EXPECT_EQ(scale.Height(), c.height) << c.areaWidth << "x" << c.areaHeight;
  }
}

TEST(FillScale, BlendsOnlyWithTheNextGamePixelAndNotAtAWholeFactor) {
  for (const int size : {640, 1024, 1200, 1280, 1440, 2000, 2880}) {
    SCOPED_TRACE(size);
    const std::vector<FillSample> samples = FillSamples(screenWidth, size);
    int blended = 0;
    for (int i = 0; i < size; ++i) {
      const FillSample& s = samples[static_cast<std::size_t>(i)];
      // The main source is the game pixel under the sample's centre: with a screen 640 wide and
      // size 1024, i = 1 gives 1.5 * 640 / 1024 = 0.94, so pixel 0.
      EXPECT_EQ(s.from, static_cast<int>((i + 0.5) * screenWidth / size));
      EXPECT_LE(s.weight, 128);
      // With no weight nothing is mixed in, so the second source is not checked.
      if (s.weight == 0) continue;
      ++blended;
      EXPECT_EQ(std::abs(s.with - s.from), 1);
    }
    if (size % screenWidth == 0) {
      EXPECT_EQ(blended, 0);  // a whole factor is plain nearest neighbour
    } else {
      EXPECT_GT(blended, 0);
      EXPECT_LT(blended, size / 2);  // the edges only
    }
  }
}

TEST(FillScale, EveryGamePixelsCentreKeepsItsColour) {
  const Framebuffer frame = RandomFrame(14);
  DirtyRowFlags rows{};
  rows.fill(true);
  for (const auto& [width, height] :
       {std::pair{1366, 768}, {1600, 900}, {1920, 1080}, {700, 500}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    FillScale scale;
    scale.LayOut(width, height);
    std::vector<bool> changed;
    const Picture picture = Fill(scale, frame, rows, true, {}, changed);
    ExpectCentresShown(frame, 1, picture.width, picture.height,
                       [&](int x, int y) { return picture.At(x, y); });
  }
}

// The XOR with 5 changes every pixel of row 100 yet keeps it within 0..15, so no part of that row
// can pass as unchanged.
TEST(FillScale, OnlyTheRowsThatChangedAreConvertedAgain) {
  Framebuffer frame = RandomFrame(3);
  FillScale scale;
  scale.LayOut(1366, 768);
  DirtyRowFlags rows{};
  rows.fill(true);
  std::vector<bool> changed;
  Picture picture = Fill(scale, frame, rows, true, {}, changed);
  // Row 100 changes; row 200 is written again with the same pixels.
  for (int x = 0; x < screenWidth; ++x) frame[100 * screenWidth + x] ^= 5;
  rows = {};
  rows[100] = rows[200] = true;
  picture = Fill(scale, frame, rows, false, picture, changed);
  const std::vector<FillSample> samples = FillSamples(screenHeight, scale.Height());
  for (int y = 0; y < scale.Height(); ++y) {
    const FillSample& s = samples[static_cast<std::size_t>(y)];
    // A picture row counts as changed only if it draws on row 100, directly or by blending. With
    // 480 game rows scaled to 768, rows 160 and 161 have it as their main source. Row 200 is
    // flagged dirty but must change nothing.
    EXPECT_EQ(changed[static_cast<std::size_t>(y)],
              s.from == 100 || (s.weight > 0 && s.with == 100))
        << "picture row " << y;
  }
  // What was converted again matches a picture made afresh.
  FillScale fresh;
  fresh.LayOut(1366, 768);
  rows.fill(true);
  EXPECT_EQ(Fill(fresh, frame, rows, true, {}, changed).pixels, picture.pixels);
}

// The window at 1366 x 768: the picture fills its height, the letterbox is
// black, every game pixel's centre shows its colour.
TEST_F(DummyWindowTest, TheFillScaleFillsA1366By768Window) {
  WindowOptions options;
  options.fill = true;
  // Assigning straight away would build the new backend before destroying the old one, so two
  // would exist at once.
  backend.reset();
  backend = std::make_unique<SdlBackend>(options);
  std::string failure;
  ASSERT_TRUE(backend->OpenScreen(failure)) << failure;
  SDL_Window* window = nullptr;
  // SDL returns null for an id without a window, so the scan can try them all; the highest id
  // found wins.
  for (Uint32 id = 1; id < 10000; ++id)
    window = SDL_GetWindowFromID(id) ? SDL_GetWindowFromID(id) : window;
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1366, 768);
  const Framebuffer frame = RandomFrame(7);
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      // A line from a point to itself sets one pixel, so the frame goes in through the ordinary
      // drawing calls.
      graph.SetColor(frame[static_cast<std::size_t>(y) * screenWidth + x]);
      graph.Line(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                 static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
  }
  backend->SleepUntil(backend->NowMs() + 50);
  // A resize invalidates the window's earlier surface, so it is fetched only now, and its size and
  // pixel format are asserted before any pixel is read.
  SDL_Surface* const surface = SDL_GetWindowSurface(window);
  ASSERT_EQ(surface->w, 1366);
  ASSERT_EQ(surface->h, 768);
  ASSERT_EQ(surface->format->BytesPerPixel, 4);
  const auto at = [surface](int x, int y) {
    // The pitch is in bytes and may include padding, so the row is found in bytes before it is
    // read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
  };
  // 171 columns on each side: the picture covers 171 to 1194.
  const int left = (1366 - 1024) / 2;
  ExpectCentresShown(frame, graph.BkColour(), 1024, 768,
                     [&](int x, int y) { return at(left + x, y); });
  // Columns 170 and 1195 touch the picture, so a picture drawn too wide or off centre would show
  // there first; every seventh row is sampled.
  for (int y = 0; y < 768; y += 7) {
    EXPECT_EQ(at(left - 1, y), 0u);
    EXPECT_EQ(at(left + 1024, y), 0u);
  }
}

}  // namespace
