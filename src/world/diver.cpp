// The diver: creation, drawing and the player's step for one frame.
#include <algorithm>

#include "core/numbers.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "world/bodies.h"
#include "world/contact.h"

std::uint8_t keyLatch = 0;

namespace {
constexpr std::uint8_t diverColour = 14;
constexpr std::int16_t full = 1000;  // oxygen and energy
constexpr double emptyHandsAcceleration = 0.1;
constexpr double loadSinking = 0.01;
constexpr double speedLimit = 1.0;
constexpr double waterFriction = 0.95;
constexpr std::int32_t pickUpReach = 400;
constexpr int charging = 5;
constexpr int draining = 25;
constexpr double pullIntoWater = 0.03;
constexpr int wrapMargin = 5;

// The carried pearl trails the diver by one frame and weighs it down; a small
// pearl steers quicker than empty hands.
double CarryPearl(Diver& diver) {
  double a = emptyHandsAcceleration;
  if (diver.carried != 0) {
    Pearl& pearl = world.pearlTable[diver.carried];
    pearl.Erase();
    diver.vy = diver.vy + loadSinking;
    pearl.x = diver.x;
    pearl.y = diver.y;
    pearl.vx = 0;
    pearl.vy = 0;
    a = 0.1 / (0.2 * (pearl.size + 1));
  }
  return a;
}

// The limit is tested before the change, so a component may end one step
// beyond it.
void Steer(Diver& diver, double a) {
  if (KeyHeld(keyLeft) && diver.vx > -speedLimit) diver.vx = diver.vx - a;
  if (KeyHeld(keyRight) && diver.vx < speedLimit) diver.vx = diver.vx + a;
  if (KeyHeld(keyDown) && diver.vy < speedLimit) diver.vy = diver.vy + a;
  if (KeyHeld(keyUp) && diver.vy > -speedLimit && diver.y > world.waterline) {
    diver.vy = diver.vy - a;
  }
  if (diver.y > world.waterline) {
    if (!KeyHeld(keyLeft) && !KeyHeld(keyRight)) diver.vx = diver.vx * waterFriction;
    if (!KeyHeld(keyUp) && !KeyHeld(keyDown)) diver.vy = diver.vy * waterFriction;
  }
}

// Space and Alt share one latch: one action per press of either.
void HandPearl(Diver& diver) {
  if (!KeyHeld(keySpace) && !KeyHeld(keyAlt)) keyLatch = 0;
  if (KeyHeld(keySpace) && diver.carried == 0 && !keyLatch && !diver.weaponOn) {
    // A press with nothing in reach is spent all the same.
    keyLatch = 1;
    for (int i = 1; i <= world.pearlCount; ++i) {
      const Pearl& pearl = world.pearlTable[i];
      if (DistSq(diver.x, diver.y, pearl.x, pearl.y) < pickUpReach) {
        diver.carried = static_cast<std::uint8_t>(i);  // the first in reach, not the nearest
        break;
      }
    }
  }
  if (KeyHeld(keySpace) && diver.carried != 0 && !keyLatch) {
    keyLatch = 1;
    diver.DropPearl();
  }
}

void RunWeapon(Diver& diver) {
  int charge = diver.weaponCharge;
  if (!diver.weaponOn && charge < fullWeaponCharge) charge = charge + charging;
  if (diver.weaponOn && charge >= draining) charge = charge - draining;
  if (charge < 0) charge = 0;
  diver.weaponCharge = static_cast<std::int16_t>(charge);

  if (KeyHeld(keyAlt) && !diver.weaponOn && diver.weaponCharge >= fullWeaponCharge && !keyLatch) {
    diver.weaponOn = true;
    keyLatch = 1;
    if (diver.carried != 0) diver.DropPearl();
  }
  // An empty charge also sets the latch.
  if ((KeyHeld(keyAlt) && !keyLatch && diver.weaponOn) || diver.weaponCharge == 0) {
    keyLatch = 1;
    diver.weaponOn = false;
  }
}

void KeepOnScreen(Diver& diver) {
  const int maxX = graph.GetMaxX();
  BounceOffBottom(diver, graph.GetMaxY());
  // Both tests strict: a diver put on the right margin stays there.
  if (diver.x < -wrapMargin) diver.x = maxX + wrapMargin;
  if (diver.x > maxX + wrapMargin) diver.x = -wrapMargin;
}

// Above the surface the diver breathes and is pulled back down; with no
// oxygen left the energy drains instead.
void Breathe(Diver& diver) {
  int oxygen = diver.oxygen;
  int energy = diver.energy;
  if (diver.y < world.waterline) {
    oxygen = oxygen + 5;
    diver.vy = diver.vy + pullIntoWater;
  } else {
    oxygen = oxygen - 1;
  }
  if (oxygen > full) oxygen = full;
  if (oxygen < 0) {
    energy = energy - 1;
    oxygen = 0;
  }
  if (energy > full) energy = full;
  if (energy < 0) energy = 0;
  diver.oxygen = static_cast<std::int16_t>(oxygen);
  diver.energy = static_cast<std::int16_t>(energy);
}

// Each contact starts from where the obstacles before it left the diver.
void LeaveObstacles(Diver& diver) {
  for (int i = 1; i <= world.obstacleCount; ++i) {
    const Obstacle& obstacle = world.obstacleTable[i];
    const int r = obstacle.radius;
    const std::int32_t reachSq = (r + 6) * (r + 6);
    std::int32_t d = DistSqAtMost(diver.x, diver.y, obstacle.x, obstacle.y, reachSq + 1);
    if (d > reachSq) continue;
    d = std::max(d, std::int32_t{10});
    const Direction n = AwayFrom(diver, obstacle, d);
    PlaceAt(diver, obstacle, static_cast<double>(r + 7), n);
    HalveAlong(diver, n);
  }
}
}  // namespace

// Lives are the game's to keep: a re-created diver still has them.
void Diver::Init(std::int16_t x0, std::int16_t y0) {
  Body::Init(0, x0, y0, 0, 0);
  carried = 0;
  weaponCharge = 0;
  weaponOn = false;
  energy = full;
  oxygen = full;
}

void Diver::Draw(std::uint8_t colour) const {
  graph.SetColor(colour);
  const int centreX = Round(x);
  const int centreY = Round(y);
  graph.Circle(static_cast<std::int16_t>(centreX), static_cast<std::int16_t>(centreY), 5);
  if (weaponOn) {
    graph.Rectangle(static_cast<std::int16_t>(centreX - 2), static_cast<std::int16_t>(centreY - 2),
                    static_cast<std::int16_t>(centreX + 2), static_cast<std::int16_t>(centreY + 2));
  }
}

void Diver::DropPearl() {
  Pearl& pearl = world.pearlTable[carried];
  pearl.vx = vx;
  pearl.vy = vy;
  carried = 0;
}

void Diver::Show() const {
  Draw(diverColour);
}

void Diver::Erase() const {
  Draw(0);
}

void Diver::Update() {
  const double a = CarryPearl(*this);
  Steer(*this, a);
  HandPearl(*this);
  RunWeapon(*this);
  Move();
  KeepOnScreen(*this);
  Breathe(*this);
  LeaveObstacles(*this);
}
