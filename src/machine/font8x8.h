// The 8x8 text font of code page 437: rows top to bottom, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

extern const std::array<std::array<std::uint8_t, 8>, 256> font8x8;
