// The standard 16-colour palette, as 0xRRGGBB.
#pragma once

#include <array>
#include <cstdint>

using Palette = std::array<std::uint32_t, 16>;

inline constexpr Palette palette{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// What a framebuffer pixel shows in these colours: colour 0 is the
// background colour in force.
inline std::uint32_t ShownColour(std::uint8_t colour, std::uint8_t bkColour,
                                 const Palette& colours) {
  return colours[(colour == 0 ? bkColour : colour) & 15];
}
