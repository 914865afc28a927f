// Framebuffer rows into 32-bit window pixels, each enlarged to a square of
// whole pixels: the one step a present spends on the picture itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "machine/graphics.h"

// The 32-bit value a window shows for each of the 16 colours.
using PixelColours = std::array<std::uint32_t, 16>;

// Rows first..last of the framebuffer, `scale` x `scale` window pixels each,
// colour 0 shown as bkColour. `picture` is the window pixel where the
// framebuffer's top left corner goes; row y lands at picture + y * scale *
// pitchPixels, so only those rows of the window are written.
inline void ConvertRows(const Framebuffer& pixels, const PixelColours& colours,
                        std::uint8_t bkColour, int first, int last, int scale,
                        std::uint32_t* picture, int pitchPixels) {
  PixelColours shown = colours;
  shown[0] = colours[bkColour & 15];
  const auto pitch = static_cast<std::ptrdiff_t>(pitchPixels);
  const int width = screenWidth * scale;
  for (int y = first; y <= last; ++y) {
    const std::uint8_t* from = &pixels[static_cast<std::size_t>(y * screenWidth)];
    std::uint32_t* to = picture + y * scale * pitch;
    if (scale == 1) {
      for (int x = 0; x < screenWidth; ++x) to[x] = shown[from[x] & 15];
    } else if (scale == 2) {
      for (int x = 0; x < screenWidth; ++x) to[2 * x] = to[2 * x + 1] = shown[from[x] & 15];
    } else {
      for (int x = 0; x < screenWidth; ++x) std::fill_n(to + x * scale, scale, shown[from[x] & 15]);
    }
    for (int copy = 1; copy < scale; ++copy) std::copy_n(to, width, to + copy * pitch);
  }
}
