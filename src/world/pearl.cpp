// Pearls: creation, drawing and the motion of a free pearl for one frame.
#include <cmath>

#include "core/numbers.h"
#include "machine/graphics.h"
#include "world/bodies.h"
#include "world/contact.h"

namespace {
constexpr std::uint8_t pearlColour = 10;
constexpr int largestRadius = 5;
constexpr double sinkingInWater = 0.01;
constexpr double waterDamping = 0.97;
constexpr double fallingInAir = 0.04;
constexpr double restSpeed = 1.0 / 150;
}  // namespace

void Pearl::Init(std::uint8_t index, std::uint8_t size0, double x0, double y0, double vx0,
                 double vy0) {
  Body::Init(index, x0, y0, vx0, vy0);
  size = size0;
  int r = size / 2 + 2;
  if (r > largestRadius) r = largestRadius;
  radius = static_cast<std::uint8_t>(r);
}

void Pearl::Draw(std::uint8_t colour) const {
  graph.SetColor(colour);
  graph.Circle(static_cast<std::int16_t>(Round(x)), static_cast<std::int16_t>(Round(y)), radius);
}

void Pearl::Show() const {
  Draw(pearlColour);
}

void Pearl::Erase() const {
  Draw(0);
}

void Pearl::Update() {
  // Other pearls, the carried one too, push this one out; they do not move.
  for (int j = 1; j <= world.pearlCount; ++j) {
    if (j == slot) continue;
    const Pearl& other = world.pearlTable[j];
    const int reach = radius + other.radius;
    std::int32_t d = DistSqAtMost(x, y, other.x, other.y, reach * reach);
    if (d >= reach * reach) continue;
    if (d < 1) d = 1;
    PlaceAt(*this, other, static_cast<double>(reach + 2), AwayFrom(*this, other, d));
  }

  for (int j = 1; j <= world.obstacleCount; ++j) {
    const Obstacle& obstacle = world.obstacleTable[j];
    const int reach = obstacle.radius + radius + 1;
    std::int32_t d = DistSqAtMost(x, y, obstacle.x, obstacle.y, reach * reach);
    if (d >= reach * reach) continue;
    if (d < 1) d = 1;
    const Direction n = AwayFrom(*this, obstacle, d);
    PlaceAt(*this, obstacle, static_cast<double>(reach), n);
    HalveAlong(*this, n);
  }

  // The surface line itself counts as air.
  if (y > world.waterline) {
    vy = vy + sinkingInWater;
    vy = vy * waterDamping;
    vx = vx * waterDamping;
  } else {
    vy = vy + fallingInAir;
  }

  if (std::fabs(vy) < restSpeed) vy = 0;

  Move();

  const int maxX = graph.GetMaxX();
  BounceOffBottom(*this, graph.GetMaxY());

  // Out past one side, back one pixel inside the other.
  if (x < -radius) x = maxX + radius - 1;
  if (x > maxX + radius) x = 1 - radius;
}
