// The figures of the icon, placed on the game's own screen around its surface.
#include "tools/icongen/icon_picture.h"

#include "core/settings.h"
#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/palette.h"
#include "world/bodies.h"

namespace {

constexpr std::uint8_t blue = 1;
constexpr std::uint8_t surfaceColour = 15;
constexpr std::uint8_t biteColour = 13;  // light magenta, as a fish biting the diver shows

void OpenScreen() {
  graph.InitGraph();
  graph.SetGraphMode(2);
  graph.SetBkColor(blue);
  graph.ClearDevice();
}

// Everything relative to the square's top left corner (left, top).
void DrawFigures(int left, int top, int surface) {
  graph.SetColor(surfaceColour);
  graph.Line(0, static_cast<std::int16_t>(surface), graph.GetMaxX(),
             static_cast<std::int16_t>(surface));

  world.boat.Init(0, left + 8, surface - 1, 0, 0);  // the hull from left + 6 to left + 56
  world.boat.Show();

  Diver& diver = world.diver;
  diver.Init(static_cast<std::int16_t>(left + 27), static_cast<std::int16_t>(top + 43));
  diver.Show();
  Pearl& pearl = world.pearlTable[1];
  pearl.Init(1, 2, left + 33, top + 36, 0, 0);  // size 2: radius 3
  pearl.Show();

  settings.colouredFish = true;
  Fish& fish = world.fishTable[1];
  fish.Init(1, 4, left + 41, top + 49, -1, 0);
  fish.facingRight = false;
  fish.visible = true;
  fish.colour = biteColour;
  fish.Show();
}

}  // namespace

IconPicture DrawIconPicture() {
  static HeadlessBackend backend;  // the screen lives as long as the program
  UseBackend(backend);
  OpenScreen();
  const int surface = world.waterline;
  const int left = screenWidth / 2 - iconSide / 2;
  const int top = surface - 28;
  DrawFigures(left, top, surface);

  IconPicture picture{};
  for (int y = 0; y < iconSide; ++y) {
    for (int x = 0; x < iconSide; ++x) {
      picture[y * iconSide + x] = ShownColour(graph.Pixel(left + x, top + y), graph.BkColour());
    }
  }
  graph.CloseGraph();
  return picture;
}
