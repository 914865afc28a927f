// The attract background behind the menu: obstacles and white fish.
#include "frontend/background.h"

#include "core/settings.h"
#include "machine/graphics.h"
#include "world/bodies.h"

namespace {

constexpr int backgroundObstacles = 40;

constexpr int panelRight = 250;  // obstacles stay right of the panel
constexpr double fishStartX = -50.0;

// Every fish starts just left of the screen, swimming right.
void DealFish() {
  world.fishCount = MaxFish;
  LetFishIn(1, MaxFish, fishStartX);
  for (int i = 1; i <= MaxFish; ++i) world.fishTable[i].Show();
}

}  // namespace

void RebuildBackground(MenuVariables& menu) {
  menu.menuState = mainListScreen;
  // Every background fish is drawn, in white; the player's choices wait in the menu.
  settings.hideBehindObstacles = false;
  settings.colouredFish = false;
  world.waterline = 0;
  graph.ClearDevice();
  // Parked off screen: the fish never find it.
  world.diver.Init(-graph.GetMaxY(), 0);
  DealObstacles(backgroundObstacles, panelRight, 0);
  DealFish();
}
