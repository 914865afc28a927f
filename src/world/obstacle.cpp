// Obstacles: fixed striped discs that push every moving body aside.
#include "core/numbers.h"
#include "core/random.h"
#include "machine/graphics.h"
#include "world/bodies.h"

// An obstacle never moves, so its velocity and slot are left as they are.
void Obstacle::Init(std::int16_t x0, std::int16_t y0, std::int16_t radius0) {
  x = x0;
  y = y0;
  radius = radius0;
}

void Obstacle::Draw() const {
  graph.SetColor(15);
  graph.SetFillStyle(stripeFill, 2);
  const auto centreX = static_cast<std::int16_t>(Round(x));
  const auto centreY = static_cast<std::int16_t>(Round(y));
  const auto r = static_cast<std::uint16_t>(radius);
  graph.FillEllipse(centreX, centreY, r, r);
}

void DealObstacles(int count, int left, int top) {
  world.obstacleCount = static_cast<std::int16_t>(count);
  for (int i = 1; i <= count; ++i) {
    const int x = left + Random(static_cast<std::uint16_t>(graph.GetMaxX() - left));
    const int y = top + Random(static_cast<std::uint16_t>(graph.GetMaxY() - top));
    const int radius = 5 + Random(10);
    Obstacle& obstacle = world.obstacleTable[i];
    obstacle.Init(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                  static_cast<std::int16_t>(radius));
    obstacle.Draw();
  }
}
