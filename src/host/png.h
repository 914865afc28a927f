// PNGs: the framebuffer as a 640 x 480 RGB screenshot in a palette's
// colours, and any other RGB picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "machine/graphics.h"
#include "machine/palette.h"

// Returns false (with errno set by the C library) when the file cannot be written.
bool WriteScreenshot(const std::string& path, const Framebuffer& pixels, std::uint8_t bkColour,
                     const Palette& colours);

// Any RGB picture, pixel by pixel: at(x, y) is 0xRRGGBB. Fails as WriteScreenshot does.
using PixelSource = std::function<std::uint32_t(int x, int y)>;
bool WritePng(const std::string& path, int width, int height, const PixelSource& at);
