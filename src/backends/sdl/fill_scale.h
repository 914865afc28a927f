// The picture at any size, sharp: each game pixel enlarged to the next whole
// factor above the size, then smoothed down to it (the "sharp bilinear" of
// emulators). Edges between game pixels blend over at most one window pixel,
// and the window pixel where a game pixel's centre falls keeps its colour.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "backends/sdl/frame_convert.h"
#include "machine/graphics.h"

// Where one window pixel (a column or a row) takes its colour from: game
// pixel `from`, blended with its neighbour `with` by weight/256.
struct FillSample {
  std::int16_t from = 0;
  std::int16_t with = 0;
  std::uint16_t weight = 0;  // 0..128
};

// The samples of `size` window pixels showing `gamePixels` game pixels.
std::vector<FillSample> FillSamples(int gamePixels, int size);

// Two 32-bit pixels of 8-bit channels mixed, `weight`/256 of b.
inline std::uint32_t BlendPixels(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t evenBytes =
      (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t oddBytes =
      (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return evenBytes | oddBytes;
}

class FillScale {
 public:
  // The largest 4:3 picture in an area of that size; forgets what was shown.
  void LayOut(int areaWidth, int areaHeight);
  int Width() const { return width; }
  int Height() const { return height; }

  // Converts the frame's rows flagged in `rows` that differ from what was
  // shown (every row with `all`) into the picture, `pitchPixels` apart, and
  // flags in `changed` (one per picture row) the rows written.
  void ConvertRows(const Framebuffer& pixels, const PixelColours& colours, std::uint8_t bkColour,
                   const DirtyRowFlags& rows, bool all, std::uint32_t* picture, int pitchPixels,
                   std::vector<bool>& changed);

 private:
  void WidenRow(const std::uint8_t* from, const PixelColours& shown, std::uint32_t* to) const;

  int width = 0;
  int height = 0;
  std::vector<FillSample> columns;
  std::vector<FillSample> pictureRows;
  std::vector<std::uint32_t> wideRows;  // each game row at the picture's width
  Framebuffer shownPixels{};            // the frame as last converted
  std::array<bool, screenHeight> rowChanged{};
};
