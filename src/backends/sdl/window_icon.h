// The game's icon for the window's title bar and the desktop's task list:
// the square that the build draws (vexa-window-icon), row by row, each pixel
// 0xRRGGBB. Only the window program carries it.
#pragma once

#include <cstdint>

inline constexpr int windowIconSide = 64;
extern const std::uint32_t windowIconPixels[windowIconSide * windowIconSide];
