// Checks that a screenshot shows a text where the game draws it: every pixel
// the font sets for it has the text's colour.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/png_reader.h"

// Draws the text on a fresh screen (so it resets the program's globals)
// and compares its set pixels with the shot.
bool ShotShowsText(const RgbImage& shot, int x, int y, std::uint8_t horizontal,
                   std::uint8_t vertical, std::string_view text, std::uint32_t rgb);

// Number of pixels of that colour inside the rectangle, corners included.
int CountColour(const RgbImage& shot, int x1, int y1, int x2, int y2, std::uint32_t rgb);
