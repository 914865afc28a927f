// Framebuffer rows converted with the palette itself as the window's
// colours, for the tests and benchmarks of the conversion.
#pragma once

#include <cstddef>
#include <cstdint>

#include "backends/sdl/frame_convert.h"
#include "machine/graphics.h"
#include "machine/palette.h"

// The palette as opaque 0xAARRGGBB.
inline PixelColours ArgbColours() {
  PixelColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | palette[i];
  return colours;
}

// ConvertRows with the palette as 0xAARRGGBB.
inline void ConvertRows(const Framebuffer& pixels, std::uint8_t bkColour, int first, int last,
                        int scale, std::uint32_t* picture, int pitchPixels) {
  static const PixelColours argb = ArgbColours();
  ConvertRows(pixels, argb, bkColour, first, last, scale, picture, pitchPixels);
}
