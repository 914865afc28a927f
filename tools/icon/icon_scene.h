// The game's icon: a square of a scene the game's own bodies draw on the
// framebuffer (the boat on the surface, the diver bringing a pearl up to
// it, a fish, an obstacle). The page and the desktop both show it.
#pragma once

#include <array>
#include <cstdint>

struct IconSquare {
  int left;
  int top;
  int size;
};

inline constexpr IconSquare iconSquare{288, 80, 64};
inline constexpr int iconSide = iconSquare.size;

// The square row by row, each pixel 0xRRGGBB.
using IconPicture = std::array<std::uint32_t, iconSide * iconSide>;

// Opens the screen on the active backend and draws the scene.
void DrawIconScene();

// The square as the screen shows it, once the scene is drawn.
IconPicture IconPixels();
