// Framebuffer rows into window pixels: the palette, the background colour
// for colour 0, whole-factor squares, and nothing outside the rows asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/sdl/frame_convert.h"
#include "support/argb_rows.h"

namespace {

// The picture colours expected below have 0xFF in the top byte or are small numbers from 100 up,
// so none can be mistaken for this filler.
constexpr std::uint32_t untouched = 0x12345678;

// Pitch counts pixels, not bytes, so At steps down a row by adding it to the index.
struct Window {
  int scale;
  int pitch;  // wider than the picture: a letterboxed window
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * pitch + x)]; }
};

// Rows first to last are frame rows, both included. The buffer always has room for the whole
// picture, and the 7 spare pixels per row expose code that takes the picture's width for the
// pitch.
Window Convert(const Framebuffer& frame, std::uint8_t bkColour, int first, int last, int scale) {
  const int pitch = screenWidth * scale + 7;
  Window window{scale, pitch,
                std::vector<std::uint32_t>(static_cast<std::size_t>(pitch * screenHeight * scale),
                                           untouched)};
  ConvertRows(frame, bkColour, first, last, scale, window.pixels.data(), pitch);
  return window;
}

// Every colour once along row 10, colour 0 at x = 0.
std::unique_ptr<Framebuffer> ColourRow() {
  auto frame = std::make_unique<Framebuffer>();
  // Colours repeat every 16 pixels, so x = 16 is colour 0 again.
  for (int x = 0; x < screenWidth; ++x) (*frame)[10 * screenWidth + x] = x % 16;
  return frame;
}

TEST(SdlFrameConvert, ColoursShowThePaletteAndZeroShowsTheBackground) {
  const auto frame = ColourRow();
  for (const std::uint8_t bkColour : {0, 1, 14}) {
    SCOPED_TRACE(static_cast<int>(bkColour));
    const Window window = Convert(*frame, bkColour, 10, 10, 1);
    EXPECT_EQ(window.At(0, 10), 0xFF000000u | palette[bkColour]);
    EXPECT_EQ(window.At(16, 10), 0xFF000000u | palette[bkColour]);
    // Starts at 1 because colour 0 shows bkColour, not its own palette entry.
    for (int x = 1; x < 16; ++x) EXPECT_EQ(window.At(x, 10), 0xFF000000u | palette[x]) << x;
  }
}

TEST(SdlFrameConvert, EachPixelBecomesASquareOfTheScale) {
  // The frame starts zeroed, so every pixel but these two shows background 1. They are neighbours
  // in memory but at opposite ends of the window, which catches a slip at the row's end.
  auto frame = std::make_unique<Framebuffer>();
  (*frame)[200 * screenWidth + 639] = 12;
  (*frame)[201 * screenWidth + 0] = 15;
  for (const int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    const Window window = Convert(*frame, 1, 200, 201, scale);
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        // At scale 3 this square covers x 1917 to 1919 and y 600 to 602.
        EXPECT_EQ(window.At(639 * scale + dx, 200 * scale + dy), 0xFF000000u | palette[12]);
        EXPECT_EQ(window.At(dx, 201 * scale + dy), 0xFF000000u | palette[15]);
        EXPECT_EQ(window.At(638 * scale + dx, 200 * scale + dy), 0xFF000000u | palette[1]);
        EXPECT_EQ(window.At(scale + dx, 201 * scale + dy), 0xFF000000u | palette[1]);
      }
    }
    // The window beyond the picture's right edge is left alone.
    EXPECT_EQ(window.At(640 * scale, 200 * scale), untouched);
  }
}

TEST(SdlFrameConvert, OnlyTheRowsAskedForAreWritten) {
  const auto frame = ColourRow();
  // At scale 2, frame row 10 fills window rows 20 and 21, so 19 and 22 lie just outside. Window x
  // 10 and 11 both come from frame x 5.
  const Window window = Convert(*frame, 1, 10, 10, 2);
  EXPECT_EQ(window.At(10, 19), untouched);
  EXPECT_EQ(window.At(10, 20), 0xFF000000u | palette[5]);
  EXPECT_EQ(window.At(11, 21), 0xFF000000u | palette[5]);
  EXPECT_EQ(window.At(10, 22), untouched);
}

TEST(SdlFrameConvert, WindowColoursReplaceThePalette) {
  const auto frame = ColourRow();
  PixelColours colours{};
  // These values have no 0xFF top byte, so the checks also show that entries are written
  // unchanged.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 100 + i;
  const int pitch = screenWidth;
  std::vector<std::uint32_t> window(static_cast<std::size_t>(pitch * screenHeight), untouched);
  // Background 3 makes colour 0 take entry 3, which is 103, while colour 7 takes its own, 107.
  ConvertRows(*frame, colours, 3, 10, 10, 1, window.data(), pitch);
  EXPECT_EQ(window[10 * pitch + 0], 103u);
  EXPECT_EQ(window[10 * pitch + 7], 107u);
}

}  // namespace
