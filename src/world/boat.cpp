// The boat drifting on the surface: its hull and its turns at the edges.
#include "core/numbers.h"
#include "machine/graphics.h"
#include "world/bodies.h"

namespace {
constexpr std::uint8_t boatColour = 15;
}  // namespace

// An open outline: the last side ends at X + 14, two pixels short of the
// start, so the pixel at (X + 15, Y) is never drawn.
void Boat::Draw(std::uint8_t colour) const {
  graph.SetColor(colour);
  const int hullX = Round(x);
  const int hullY = Round(y);
  graph.MoveTo(static_cast<std::int16_t>(hullX + 16), static_cast<std::int16_t>(hullY));
  graph.LineRel(16, 0);
  graph.LineRel(16, -16);
  graph.LineRel(-50, 0);
  graph.LineRel(16, 16);
}

void Boat::Show() const {
  Draw(boatColour);
}

void Boat::Erase() const {
  Draw(0);
}

void Boat::Bounce() {
  if (x < 0) {
    vx = -vx;
    x = 1;
  }
  if (x > graph.GetMaxX()) {
    vx = -vx;
    x = graph.GetMaxX() - 1;
  }
}
