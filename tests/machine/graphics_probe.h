// Reading the framebuffer back in the drawing tests: where a colour lies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "machine/graphics.h"

// The smallest box holding every pixel of a colour; empty when there is none.
struct PixelBox {
  int left = screenWidth;
  int top = screenHeight;
  int right = -1;
  int bottom = -1;
  bool Empty() const { return right < left; }
  bool operator==(const PixelBox&) const = default;
};

inline PixelBox BoxOf(std::uint8_t colour) {
  PixelBox box;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (graph.Pixel(x, y) != colour) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet PixelsOf(std::uint8_t colour) {
  PixelSet found;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (graph.Pixel(x, y) == colour) found.emplace(x, y);
    }
  }
  return found;
}

inline bool AllPixelsAre(std::uint8_t colour) {
  return std::all_of(graph.Pixels().begin(), graph.Pixels().end(),
                     [colour](std::uint8_t c) { return c == colour; });
}
