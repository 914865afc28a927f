// What pearls and the diver share when they meet something: the push out of
// an obstacle along the line from its centre, and the bounce off the bottom.
#pragma once

#include <cmath>
#include <cstdint>

#include "world/bodies.h"

struct Direction {
  double nx = 0;
  double ny = 0;
};

// The offset from the other centre divided by the root of the squared
// distance d, which the caller has already raised to its floor; its length is
// exactly 1 only when d is the true squared distance.
inline Direction AwayFrom(const Body& body, const Body& other, std::int32_t d) {
  const double s = std::sqrt(static_cast<double>(d));
  const double ny = (body.y - other.y) / s;
  const double nx = (body.x - other.x) / s;
  return {nx, ny};
}

// Places the body at distance times the direction from the other centre.
inline void PlaceAt(Body& body, const Body& other, double distance, const Direction& n) {
  body.x = other.x + distance * n.nx;
  body.y = other.y + distance * n.ny;
}

// Sunk past the bottom of the screen: back just above it, bouncing up at half
// the speed and carrying on sideways at half the speed.
inline void BounceOffBottom(Body& body, int maxY) {
  if (body.y > maxY) {
    body.y = maxY - 1;
    body.vy = -body.vy / 2;
    body.vx = body.vx / 2;
  }
}

// Leaves along the direction at half the speed it had, whatever its heading.
inline void HalveAlong(Body& body, const Direction& n) {
  const double speed = std::sqrt(body.vx * body.vx + body.vy * body.vy);
  body.vx = n.nx * speed / 2;
  body.vy = n.ny * speed / 2;
}
