// The start of a game and the deal of each level from the random sequence.
#include "game/level.h"

#include <algorithm>

#include "core/random.h"
#include "game/play.h"
#include "game/status.h"
#include "machine/graphics.h"
#include "world/bodies.h"

namespace {

constexpr std::int16_t startLives = 2;

std::uint16_t RandomBelow(int n) {
  return Random(static_cast<std::uint16_t>(n));
}

// Each random value is drawn into its own variable so the sequence is used
// in the order the deal is written, whatever order arguments are evaluated in.
void DealPearls() {
  world.pearlCount = static_cast<std::int16_t>(std::min(2 * game.level, MaxPearls));
  for (int i = 1; i <= world.pearlCount; ++i) {
    const std::uint8_t size = static_cast<std::uint8_t>(RandomBelow(game.level) + 1);
    const double x = RandomBelow(graph.GetMaxX());
    Pearl& pearl = world.pearlTable[i];
    pearl.Init(static_cast<std::uint8_t>(i), size, x, world.waterline + 6, 0, 0);
    pearl.Show();
  }
}

// Not LetFishIn: a dealt fish takes a random x between its radius and its y.
void DealFish() {
  world.fishCount = static_cast<std::int16_t>(std::min(2 * game.level, MaxFish));
  for (int i = 1; i <= world.fishCount; ++i) {
    const std::uint8_t radius = static_cast<std::uint8_t>(RandomBelow(2) + 3);
    const double x = RandomBelow(graph.GetMaxX());
    const double y = RandomBelow(graph.GetMaxY());
    Fish& fish = world.fishTable[i];
    fish.Init(static_cast<std::uint8_t>(i), radius, x, y, 1.0, 0);
    fish.Show();
  }
}

}  // namespace

void SetUpNewGame() {
  game.level = 1;
  game.score = 0;
  world.diver.lives = startLives;
  world.pearlTable[0].Init(0, 0, 0, 0, 0, 0);
  world.waterline = surfaceY;
}

void DealLevel() {
  graph.ClearDevice();
  DrawStatusLabels(game.level, world.diver.lives);
  // The boat is first drawn by the first frame.
  world.boat.Init(0, graph.GetMaxX() / 2, world.waterline - 1, 0.5, 0);
  world.diver.Init(static_cast<std::int16_t>(graph.GetMaxX() / 2),
                   static_cast<std::int16_t>(world.waterline - 5));
  world.diver.Show();
  DealPearls();
  DealFish();
  DealObstacles(MaxObstacles, 0, world.waterline + 25);
}
