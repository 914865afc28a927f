// The icon: the game's figures in their own colours at every size, and an
// SVG that draws the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/png.h"
#include "support/fresh_program.h"
#include "support/png_reader.h"
#include "support/scratch_directory.h"
#include "tools/icon/icon_files.h"
#include "tools/icon/icon_scene.h"

namespace {

constexpr std::uint32_t water = 0x0000AA;
constexpr std::uint32_t diverYellow = 0xFFFF55;
constexpr std::uint32_t pearlGreen = 0x55FF55;
constexpr std::uint32_t white = 0xFFFFFF;  // the surface and the boat
constexpr std::uint32_t fishRed = 0xAA0000;
constexpr std::uint32_t obstacleGreen = 0x00AA00;

int Count(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

IconPicture DrawIconPicture() {
  FreshProgram();
  DrawIconScene();
  return IconPixels();
}

TEST(IconPicture, ShowsEveryFigureOnTheWater) {
  const IconPicture picture = DrawIconPicture();
  const std::vector<std::uint32_t> pixels(picture.begin(), picture.end());
  EXPECT_GT(Count(pixels, water), iconSide * iconSide / 2);
  EXPECT_GE(Count(pixels, white), iconSide + 80);  // a whole surface row, and the hull
  EXPECT_GE(Count(pixels, diverYellow), 20);
  EXPECT_GE(Count(pixels, pearlGreen), 12);
  EXPECT_GE(Count(pixels, fishRed), 20);
  EXPECT_GE(Count(pixels, obstacleGreen), 100);
  // The surface runs across the whole picture.
  int fullRows = 0;
  for (int y = 0; y < iconSide; ++y) {
    bool whole = true;
    for (int x = 0; x < iconSide; ++x) whole = whole && picture[y * iconSide + x] == white;
    fullRows += whole;
  }
  EXPECT_EQ(fullRows, 1);
}

// The icon of a side as written and read back; empty when either failed.
RgbImage WrittenIcon(const IconPicture& picture, int side) {
  const std::string path = InOwnTemporaryDirectory(std::to_string(side) + ".png");
  RgbImage image;
  const bool written = WriteIconPng(picture, side, path) && ReadPng(path, image);
  std::filesystem::remove(path);
  EXPECT_TRUE(written) << side;
  EXPECT_EQ(image.width, written ? side : 0);
  EXPECT_EQ(image.height, written ? side : 0);
  return image;
}

TEST(IconFiles, LargeSidesRepeatEachPixel) {
  const IconPicture picture = DrawIconPicture();
  for (const int side : {64, 128, 256}) {
    const RgbImage image = WrittenIcon(picture, side);
    ASSERT_EQ(image.width, side);
    const int factor = side / iconSide;
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        wrong += image.At(x, y) != picture[(y / factor) * iconSide + x / factor];
      }
    }
    EXPECT_EQ(wrong, 0) << side;
  }
}

// Small sides show a part pixel for pixel: the diver and its pearl always,
// and only the picture's own colours, nothing blended.
TEST(IconFiles, SmallSidesShowTheDiverAndItsPearlUnblended) {
  const IconPicture picture = DrawIconPicture();
  for (const int side : {16, 22, 24, 32, 48}) {
    const RgbImage image = WrittenIcon(picture, side);
    ASSERT_EQ(image.width, side);
    EXPECT_GE(Count(image.rgb, diverYellow), 20) << side;
    EXPECT_GE(Count(image.rgb, pearlGreen), 12) << side;
    for (const std::uint32_t rgb : image.rgb) {
      ASSERT_TRUE(std::find(picture.begin(), picture.end(), rgb) != picture.end())
          << side << ": " << std::hex << rgb;
    }
  }
}

TEST(IconFiles, SideWithoutAPictureFails) {
  const std::string path = InOwnTemporaryDirectory("20.png");
  EXPECT_FALSE(WriteIconPng(DrawIconPicture(), 20, path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Painting the SVG's rectangles in order gives back every pixel.
TEST(IconFiles, SvgPaintsThePicture) {
  const IconPicture picture = DrawIconPicture();
  const std::string path = InOwnTemporaryDirectory("icon.svg");
  ASSERT_TRUE(WriteIconSvg(picture, path));
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  std::filesystem::remove(path);
  const std::string svg = text.str();
  EXPECT_NE(svg.find("viewBox=\"0 0 64 64\""), std::string::npos);

  std::vector<std::uint32_t> painted(iconSide * iconSide, 0x123456);
  const std::regex rect(
      "<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"1\" fill=\"#([0-9A-F]{6})\"/>");
  int rects = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
       ++it, ++rects) {
    const int x = std::stoi((*it)[1]);
    const int y = std::stoi((*it)[2]);
    const int width = std::stoi((*it)[3]);
    ASSERT_LE(x + width, iconSide);
    ASSERT_LT(y, iconSide);
    const auto rgb = static_cast<std::uint32_t>(std::stoul((*it)[4], nullptr, 16));
    for (int i = 0; i < width; ++i) painted[y * iconSide + x + i] = rgb;
  }
  EXPECT_LT(rects, iconSide * iconSide / 4);  // runs, not one square per pixel
  EXPECT_TRUE(std::equal(painted.begin(), painted.end(), picture.begin()));
}

}  // namespace
