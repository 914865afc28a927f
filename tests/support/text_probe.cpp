// Finding the game's texts in screenshots.
#include "support/text_probe.h"

#include "machine/graphics.h"
#include "support/fresh_program.h"

// Draws the text alone on a cleared screen and uses its set pixels as a mask over the shot. Pixels
// around the letters are not compared. The shot must cover the whole screen, since At checks no
// bounds.
bool ShotShowsText(const RgbImage& shot, int x, int y, std::uint8_t horizontal,
                   std::uint8_t vertical, std::string_view text, std::uint32_t rgb) {
  FreshProgram();
  graph.SetBkColor(0);
  graph.ClearDevice();
  graph.SetColor(15);
  graph.SetTextJustify(horizontal, vertical);
  graph.OutTextXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text);
  int setPixels = 0;
  for (int py = 0; py < screenHeight; ++py) {
    for (int px = 0; px < screenWidth; ++px) {
      if (graph.Pixel(px, py) == 0) continue;
      ++setPixels;
      if (shot.At(px, py) != rgb) return false;
    }
  }
  // A text that sets no pixel, such as an empty one, must not count as shown.
  return setPixels > 0;
}

int CountColour(const RgbImage& shot, int x1, int y1, int x2, int y2, std::uint32_t rgb) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += shot.At(x, y) == rgb ? 1 : 0;
  }
  return count;
}
