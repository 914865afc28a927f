// Sharp bilinear scaling of the changed rows.
#include "backends/sdl/fill_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::vector<FillSample> FillSamples(int gamePixels, int size) {
  std::vector<FillSample> samples(static_cast<std::size_t>(std::max(size, 0)));
  const double scale = static_cast<double>(size) / gamePixels;
  const double factor = std::ceil(scale);
  // Blending reaches half a pixel of the whole-factor picture into a game
  // pixel; below twice the size, less, so that the window pixel holding a
  // game pixel's centre (within half a window pixel of it) blends nothing.
  const double band = std::min(0.5 / factor, 0.5 - 0.5 / scale);
  for (int i = 0; i < size; ++i) {
    const double at = (i + 0.5) * gamePixels / size;  // in game pixels
    const int from = std::min(static_cast<int>(at), gamePixels - 1);
    const double inside = at - from;
    const bool towardsNext = inside >= 0.5;
    const double edge = towardsNext ? 1.0 - inside : inside;
    const int with = from + (towardsNext ? 1 : -1);
    FillSample& sample = samples[static_cast<std::size_t>(i)];
    sample.from = static_cast<std::int16_t>(from);
    sample.with = static_cast<std::int16_t>(from);
    if (band <= 0 || edge >= band || with < 0 || with >= gamePixels) continue;
    sample.with = static_cast<std::int16_t>(with);
    sample.weight = static_cast<std::uint16_t>(std::lround(128.0 * (1.0 - edge / band)));
  }
  return samples;
}

void FillScale::LayOut(int areaWidth, int areaHeight) {
  // 4:3 at the full height, or at the full width when the area is narrower.
  if (static_cast<long>(areaWidth) * 3 >= static_cast<long>(areaHeight) * 4) {
    height = areaHeight;
    width = areaHeight * 4 / 3;
  } else {
    width = areaWidth;
    height = areaWidth * 3 / 4;
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  columns = FillSamples(screenWidth, width);
  pictureRows = FillSamples(screenHeight, height);
  wideRows.assign(static_cast<std::size_t>(width) * screenHeight, 0);
}

void FillScale::WidenRow(const std::uint8_t* from, const PixelColours& shown,
                         std::uint32_t* to) const {
  for (int x = 0; x < width; ++x) {
    const FillSample& c = columns[static_cast<std::size_t>(x)];
    const std::uint32_t colour = shown[from[c.from] & 15];
    to[x] = c.weight == 0 ? colour : BlendPixels(colour, shown[from[c.with] & 15], c.weight);
  }
}

void FillScale::ConvertRows(const Framebuffer& pixels, const PixelColours& colours,
                            std::uint8_t bkColour, const DirtyRowFlags& rows, bool all,
                            std::uint32_t* picture, int pitchPixels, std::vector<bool>& changed) {
  PixelColours shown = colours;
  shown[0] = colours[bkColour & 15];
  // A row written again with the same pixels costs nothing more.
  for (int y = 0; y < screenHeight; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * screenWidth;
    const std::uint8_t* row = &pixels[start];
    rowChanged[y] = all || (rows[y] && std::memcmp(row, &shownPixels[start], screenWidth) != 0);
    if (!rowChanged[y]) continue;
    std::memcpy(&shownPixels[start], row, screenWidth);
    WidenRow(row, shown, &wideRows[static_cast<std::size_t>(y) * width]);
  }
  changed.assign(static_cast<std::size_t>(height), false);
  const auto pitch = static_cast<std::ptrdiff_t>(pitchPixels);
  for (int y = 0; y < height; ++y) {
    const FillSample& r = pictureRows[static_cast<std::size_t>(y)];
    if (!rowChanged[r.from] && !(r.weight != 0 && rowChanged[r.with])) continue;
    const std::uint32_t* upper = &wideRows[static_cast<std::size_t>(r.from) * width];
    std::uint32_t* to = picture + y * pitch;
    if (r.weight == 0) {
      std::copy_n(upper, width, to);
    } else {
      const std::uint32_t* lower = &wideRows[static_cast<std::size_t>(r.with) * width];
      for (int x = 0; x < width; ++x) to[x] = BlendPixels(upper[x], lower[x], r.weight);
    }
    changed[static_cast<std::size_t>(y)] = true;
  }
}
