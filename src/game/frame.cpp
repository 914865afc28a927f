// One frame of a level, and the delivery of a pearl into the boat.
#include "game/frame.h"

#include <algorithm>

#include "core/random.h"
#include "game/play.h"
#include "game/status.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"

namespace {

constexpr double boatWindow = 50;   // width of the air above the boat that takes pearls
constexpr double newFishX = -49.0;  // new fish swim in from beyond the left edge

void MoveDiver() {
  world.diver.Erase();
  world.diver.Update();
  world.diver.Show();
}

void MoveBoat() {
  world.boat.Erase();
  world.boat.Move();
  world.boat.Bounce();
  world.boat.Show();
}

// The count is read on every step: a delivery shrinks it, and the pearl
// copied into a delivered entry waits for the next frame.
void MovePearls() {
  for (int i = 1; i <= world.pearlCount; ++i) {
    Pearl& pearl = world.pearlTable[i];
    pearl.Erase();
    if (world.diver.carried != i) pearl.Update();
    if (OverBoat(pearl)) {
      DeliverPearl(static_cast<std::uint8_t>(i));
    } else {
      pearl.Show();
    }
  }
}

void AddFish(int extra) {
  const int old = world.fishCount;
  world.fishCount = static_cast<std::int16_t>(std::min(old + extra, MaxFish));
  LetFishIn(old + 1, world.fishCount, newFishX);
}

}  // namespace

bool OverBoat(const Pearl& pearl) {
  return pearl.y < world.waterline && world.boat.x < pearl.x && pearl.x < world.boat.x + boatWindow;
}

void DeliverPearl(std::uint8_t i) {
  Diver& diver = world.diver;
  const std::uint8_t size = world.pearlTable[i].size;
  AddFish(size / 2);
  if (diver.carried == i) diver.carried = 0;
  game.score = static_cast<std::int16_t>(game.score + size);

  // The last pearl moves into the gap; if it was in the diver's hands, the
  // diver keeps holding it under its new index.
  const bool carriesLast = diver.carried == world.pearlCount && world.pearlCount != i;
  RemovePearl(i);
  if (carriesLast) diver.carried = i;

  if (world.pearlCount == 0) {
    game.level = static_cast<std::int16_t>(game.level + 1);
    game.levelDone = true;
  }
}

void RunFrame() {
  game.levelDone = false;
  game.quitGame = false;

  // Erased bodies cut into the surface line, so it is drawn every frame.
  graph.SetColor(15);
  graph.Line(0, world.waterline, graph.GetMaxX(), world.waterline);
  EraseStatusValues();
  // Holding Ctrl repairs the obstacles that erased bodies cut into.
  if (KeyHeld(keyCtrl)) {
    for (int i = 1; i <= world.obstacleCount; ++i) world.obstacleTable[i].Draw();
  }

  MoveDiver();
  MoveBoat();
  MovePearls();
  SwimAllFish();  // fish let in by this frame's deliveries swim with the rest
  DrawStatusValues(game.score);
}
