// The game's icon: a square of a scene the game's own bodies draw on the
// framebuffer (the boat on the surface, the diver bringing a pearl up to
// it, a fish, an obstacle).
#pragma once

struct IconSquare {
  int left;
  int top;
  int size;
};

inline constexpr IconSquare iconSquare{288, 80, 64};

// Opens the screen on the active backend and draws the scene.
void DrawIconScene();
