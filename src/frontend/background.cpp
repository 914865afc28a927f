// The attract background behind the menu: obstacles and white fish.
#include "frontend/background.h"

#include "core/random.h"
#include "core/settings.h"
#include "platform/graphics.h"
#include "world/bodies.h"

namespace {

constexpr int backgroundObstacles = 40;

// Obstacles stay right of the panel; each value is drawn on its own line so
// the random sequence is used in a fixed order.
void DealObstacles() {
  world.obstacleCount = backgroundObstacles;
  for (int i = 1; i <= backgroundObstacles; ++i) {
    const int x = 250 + Random(graph.GetMaxX() - 250);
    const int y = Random(graph.GetMaxY());
    const int radius = 5 + Random(10);
    Obstacle& obstacle = world.obstacleTable[i];
    obstacle.Init(x, y, radius);
    obstacle.Draw();
  }
}

// Every fish starts just left of the screen, swimming right.
void DealFish() {
  world.fishCount = MaxFish;
  for (int i = 1; i <= MaxFish; ++i) {
    const int radius = 3 + Random(2);
    const int y = Random(graph.GetMaxY());
    Fish& fish = world.fishTable[i];
    fish.Init(i, radius, -50.0, y, 1.0, 0.0);
    fish.Show();
  }
}

}  // namespace

void RebuildBackground(MenuState& menu) {
  menu.menuState = mainListScreen;
  // Every background fish is drawn, in white; the player's choices wait in the menu.
  settings.hideBehindObstacles = false;
  settings.colouredFish = false;
  world.waterline = 0;
  graph.ClearDevice();
  // Parked off screen: the fish never find it.
  world.diver.Init(-graph.GetMaxY(), 0);
  DealObstacles();
  DealFish();
}
