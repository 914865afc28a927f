// The icon's scene, placed on the game's screen around its surface.
#include "tools/icon/icon_scene.h"

#include "machine/graphics.h"
#include "machine/palette.h"
#include "world/bodies.h"

// Every figure is placed by an offset from iconSquare's corner, so moving the square carries the
// scene along with it.
void DrawIconScene() {
  graph.InitGraph();
  graph.SetGraphMode(2);
  graph.SetBkColor(1);
  graph.ClearDevice();
  const int left = iconSquare.left;
  const int top = iconSquare.top;

  Obstacle obstacle;
  obstacle.Init(static_cast<std::int16_t>(left + 50), static_cast<std::int16_t>(top + 54), 12);
  obstacle.Draw();

  // The line spans the whole screen at y = 80 + 20 = 100, the height the boat is given too.
  graph.SetColor(15);
  graph.Line(0, static_cast<std::int16_t>(top + 20), graph.GetMaxX(),
             static_cast<std::int16_t>(top + 20));
  Boat boat;
  boat.Init(0, left + 8, top + 20, 0, 0);
  boat.Show();

  Pearl pearl;
  pearl.Init(1, 4, left + 31, top + 34, 0, 0);
  pearl.Show();
  Diver diver;
  diver.Init(static_cast<std::int16_t>(left + 26), static_cast<std::int16_t>(top + 40));
  diver.Show();

  Fish fish;
  fish.Init(1, 5, left + 13, top + 52, 1, 0);
  // Set after Init, so that Init cannot overwrite them.
  fish.facingRight = true;
  fish.visible = true;
  fish.colour = 4;
  fish.Draw(fish.colour);
}

IconPicture IconPixels() {
  IconPicture picture{};
  for (int y = 0; y < iconSide; ++y) {
    for (int x = 0; x < iconSide; ++x) {
      // Square coordinates shift to screen ones: picture[0] is pixel (288, 80), and the last, 63 *
      // 64 + 63 = 4095, is (351, 143).
      picture[y * iconSide + x] = ShownColour(graph.Pixel(iconSquare.left + x, iconSquare.top + y),
                                              graph.BkColour(), palette);
    }
  }
  return picture;
}
