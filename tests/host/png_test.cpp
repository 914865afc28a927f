// Screenshots: the framebuffer written as PNG and read back in palette colours.
#include "host/png.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "machine/palette.h"
#include "support/png_reader.h"
#include "support/scratch_directory.h"

// Framebuffers of colour numbers are written by WriteScreenshot with a background number and a
// palette, then read back by ReadPng and compared as RGB. Pixels of colour 0 take the palette
// entry of the background number; the others take their own. The picture file is removed before
// the pixels are compared, so a failed comparison leaves none behind.
TEST(Png, RoundTripShowsEveryColourWithColourZeroAsTheBackground) {
  Framebuffer pixels{};
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      // Bands 40 pixels wide put all 16 colours in a 640-pixel row, and each row shifts them by
      // one: (0,0) is 0, (40,0) and (0,1) are 1. A misplaced row would therefore show.
      pixels[y * screenWidth + x] = static_cast<std::uint8_t>((x / 40 + y) % 16);
    }
  }
  const std::string path = InOwnTemporaryDirectory("vexa_png_round_trip.png");
  ASSERT_TRUE(WriteScreenshot(path, pixels, 1, palette));
  RgbImage image;
  ASSERT_TRUE(ReadPng(path, image));
  std::filesystem::remove(path);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  // The first entry equals the second because the background is 1.
  const std::uint32_t expected[16] = {0x0000AA, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      ASSERT_EQ(image.At(x, y), expected[pixels[y * screenWidth + x]]) << x << "," << y;
    }
  }
}

TEST(Png, BackgroundColourFollowsTheOneInForce) {
  const Framebuffer blank{};
  const std::string path = InOwnTemporaryDirectory("vexa_png_background.png");
  ASSERT_TRUE(WriteScreenshot(path, blank, 4, palette));
  RgbImage image;
  ASSERT_TRUE(ReadPng(path, image));
  std::filesystem::remove(path);
  EXPECT_EQ(image.At(0, 0), 0xAA0000u);
  EXPECT_EQ(image.At(639, 479), 0xAA0000u);
}

// A palette chosen for the player's eyes is what the picture shows, colour 0
// still as the background in force.
TEST(Png, TheChosenColoursAreShown) {
  Palette colours{};
  // Sixteen distinct colours with no carry between channels: entry 3 is 0x282C30, entry 15 is
  // 0xA0B0C0.
  for (std::size_t c = 0; c < colours.size(); ++c) colours[c] = 0x0A0B0Cu * (c + 1);
  Framebuffer pixels{};
  // Only the top row is filled; the rest stays 0 and must show the background, as the last check
  // reads.
  for (int x = 0; x < screenWidth; ++x) pixels[x] = static_cast<std::uint8_t>(x % 16);
  const std::string path = InOwnTemporaryDirectory("vexa_png_chosen.png");
  ASSERT_TRUE(WriteScreenshot(path, pixels, 3, colours));
  RgbImage image;
  ASSERT_TRUE(ReadPng(path, image));
  std::filesystem::remove(path);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(image.At(x, 0), colours[x == 0 ? 3 : x]) << x;
  }
  EXPECT_EQ(image.At(5, 479), colours[3]);
}

TEST(Png, FailuresReturnFalse) {
  const Framebuffer blank{};
  // Cleared first, so that ENOENT can only come from this write.
  errno = 0;
  EXPECT_FALSE(WriteScreenshot("/nonexistent-dir/shot.png", blank, 1, palette));
  EXPECT_EQ(errno, ENOENT);
  RgbImage image;
  EXPECT_FALSE(ReadPng("/nonexistent-dir/shot.png", image));
  const std::string notPng = InOwnTemporaryDirectory("vexa_png_not_png.png");
  std::FILE* file = std::fopen(notPng.c_str(), "wb");
  // This file opens well, so the reader has to refuse it by its content.
  std::fputs("not a picture", file);
  std::fclose(file);
  EXPECT_FALSE(ReadPng(notPng, image));
  std::filesystem::remove(notPng);
}
