// The icon's picture: the boat on the surface, the diver bringing a pearl up
// to it and a fish hunting the diver, drawn by the game's own figures.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int iconSide = 64;

// Row by row, each pixel 0xRRGGBB.
using IconPicture = std::array<std::uint32_t, iconSide * iconSide>;

// Draws the figures on the headless screen and cuts the square out of it.
IconPicture DrawIconPicture();
