// PNGs read back, to look at the shots the program writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB image: rgb[(y * width + x)] as 0xRRGGBB.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// False when the file cannot be read or is not an 8-bit colour PNG.
bool ReadPng(const std::string& path, RgbImage& image);
