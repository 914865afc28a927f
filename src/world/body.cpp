// What every body shares: creation in place and the plain motion step.
#include "world/bodies.h"

void Body::Init(std::uint8_t index, double x0, double y0, double vx0, double vy0) {
  x = x0;
  y = y0;
  vx = vx0;
  vy = vy0;
  slot = index;
}

void Body::Move() {
  x = x + vx;
  y = y + vy;
}
