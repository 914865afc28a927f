// Screenshots: the framebuffer as a 640 x 480 RGB PNG in the palette's colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

// Returns false (with errno set by the C library) when the file cannot be written.
bool WriteScreenshot(const std::string& path, const Framebuffer& pixels, std::uint8_t bkColour);

// An RGB image read back, for the tests: rgb[(y * width + x)] as 0xRRGGBB.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};
bool ReadPng(const std::string& path, RgbImage& image);
