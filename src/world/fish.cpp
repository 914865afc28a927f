// The fish: its figure, the colour and visibility rules, and where it swims
// each frame (hunting the diver, following its school, or swimming alone).
#include <cmath>

#include "core/numbers.h"
#include "core/random.h"
#include "core/settings.h"
#include "machine/graphics.h"
#include "world/bodies.h"
#include "world/schools.h"

namespace {

constexpr std::int32_t huntRange = 10000;     // 100 px, and only on the side it faces
constexpr std::int32_t visibleRange = 40000;  // 200 px
constexpr std::int16_t biteEnergy = 10;
constexpr double loneSpeed = 0.7;
constexpr double turnThreshold = 0.5;
constexpr std::uint8_t loneColour = 2;
constexpr std::uint8_t huntColour = 4;
constexpr std::uint8_t schoolColour = 10;
constexpr std::uint8_t biteColour = 13;
constexpr std::uint8_t hiddenColour = 7;
constexpr std::uint8_t plainColour = 15;

// What the fish makes of the diver this frame.
struct Sight {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t d = 0;
  bool sees = false;
};

std::int32_t NotZero(std::int32_t value) {
  return value == 0 ? 1 : value;
}

Sight LookAtDiver(const Fish& fish) {
  const Diver& diver = world.diver;
  Sight sight;
  // A diver straight above or below counts as lying to the right.
  sight.dx = NotZero(Round(diver.x - fish.x));
  sight.dy = NotZero(Round(diver.y - fish.y));
  sight.d = NotZero(DistSq(fish.x, fish.y, diver.x, diver.y));
  sight.sees = sight.d < huntRange &&
               ((sight.dx > 0 && fish.facingRight) || (sight.dx < 0 && !fish.facingRight));
  return sight;
}

void AvoidObstacle(const Fish& fish, const Obstacle& o, Vec2& push) {
  const int touching = o.radius + fish.radius;
  const std::int32_t reachSq = 4 * (touching * touching);
  std::int32_t dO = DistSqAtMost(fish.x, fish.y, o.x, o.y, reachSq);
  if (dO >= reachSq) return;
  if (dO < 1) dO = 1;
  const double w = static_cast<double>(15 * o.radius * fish.radius) / dO;
  push.x = push.x + w * (fish.x - o.x) / std::sqrt(static_cast<double>(dO));
  push.y = push.y + w * (fish.y - o.y) / std::sqrt(static_cast<double>(dO));
}

// True when o stands on the line from the fish to the diver.
bool BlocksView(const Fish& fish, const Obstacle& o, const Sight& sight) {
  const std::int32_t lengthSq = sight.dx * sight.dx + sight.dy * sight.dy;
  const double along = (o.x - fish.x) * sight.dx + (o.y - fish.y) * sight.dy;
  // Behind the fish or past the diver, t lies outside (0, 1) without dividing.
  if (!(along > 0 && along < lengthSq)) return false;
  const double t = along / lengthSq;
  if (!(t > 0 && t < 1)) return false;
  const double qx = fish.x + sight.dx * t;
  const double qy = fish.y + sight.dy * t;
  return DistSq(o.x, o.y, qx, qy) < o.radius * o.radius;
}

// Towards the diver, biting on contact; away from it while the weapon is on.
Vec2 Hunt(Fish& fish, const Sight& sight) {
  const double s = chaseSpeed[settings.difficulty];
  const double root = std::sqrt(static_cast<double>(sight.d));
  Vec2 m{sight.dx / root * s, sight.dy / root * s};
  fish.colour = huntColour;
  Diver& diver = world.diver;
  const int reach = fish.radius + 5;
  if (sight.d < reach * reach) {
    fish.colour = biteColour;
    // No floor here: the game loop ends the life once energy is 0 or less.
    diver.energy = static_cast<std::int16_t>(diver.energy - biteEnergy);
    if (diver.carried != 0) diver.DropPearl();
  }
  if (diver.weaponOn) m = Vec2{-m.x, -m.y};
  return m;
}

double LonePace(double vx) {
  if (vx > 0) return loneSpeed;
  if (vx < 0) return -loneSpeed;
  return 0;
}

void KeepInWater(Fish& fish) {
  const int r = fish.radius;
  // Off one side fully before it comes back from the other.
  if (fish.x > graph.GetMaxX() + 50 + 2 * r) fish.x = -49 - 2 * r;
  if (fish.x < -50 - 2 * r) fish.x = graph.GetMaxX() + 49 + 2 * r;
  if (fish.y + r > graph.GetMaxY()) fish.y = graph.GetMaxY() - r - 1;
  if (fish.y - r < world.waterline) fish.y = world.waterline + r + 1;
}

}  // namespace

void Fish::Init(std::uint8_t index, std::uint8_t radius0, double x0, double y0, double vx0,
                double vy0) {
  Body::Init(index, x0, y0, vx0, vy0);
  radius = radius0;  // facing, sight and colour stay as the record held them
}

void Fish::Draw(std::uint8_t drawColour) const {
  graph.SetColor(drawColour);
  const std::int16_t cx = static_cast<std::int16_t>(Round(x));
  const std::int16_t cy = static_cast<std::int16_t>(Round(y));
  const int r = radius;
  graph.Circle(cx, cy, radius);
  int eye = 0;
  if (facingRight) {
    graph.Line(cx - r, cy, cx - r - r / 2, cy - r);
    graph.Line(cx - r, cy, cx - r - r / 2, cy + r);
    eye = cx + r / 4;
  } else {
    graph.Line(cx + r, cy, cx + r + r / 2, cy + r);
    graph.Line(cx + r, cy, cx + r + r / 2, cy - r);
    eye = cx - r / 4;
  }
  graph.Circle(eye, cy - r / 5, r / 3);
}

void Fish::Show() {
  if (!visible) colour = hiddenColour;
  if (!settings.colouredFish) colour = plainColour;
  if (visible || !settings.hideBehindObstacles) Draw(colour);
}

void Fish::Erase() const {
  if (visible || !settings.hideBehindObstacles) Draw(0);
}

void Fish::Update() {
  Vec2 m{vx, vy};
  Vec2 push;
  School school;

  Sight sight = LookAtDiver(*this);
  visible = sight.d < visibleRange;
  for (int i = 1; i <= world.obstacleCount; ++i) {
    const Obstacle& o = world.obstacleTable[i];
    AvoidObstacle(*this, o, push);
    if (visible && BlocksView(*this, o, sight)) {
      sight.sees = false;
      visible = false;
    }
  }

  school.Scan(*this, push);
  const bool alone = school.neighbourCount == 0;
  if (alone) colour = loneColour;

  if (sight.sees) {
    m = Hunt(*this, sight);
  } else if (!alone) {
    m = SchoolVelocity(*this, world.fishTable[school.Leader()]);
    colour = schoolColour;
  } else {
    m = Vec2{LonePace(m.x), 0};
  }

  vx = m.x + push.x;
  vy = m.y + push.y;
  Move();
  if (vx > turnThreshold) facingRight = true;
  if (vx < -turnThreshold) facingRight = false;
  KeepInWater(*this);
}

void LetFishIn(int first, int last, double x) {
  for (int i = first; i <= last; ++i) {
    const int radius = 3 + Random(2);
    const double y = Random(static_cast<std::uint16_t>(graph.GetMaxY()));
    world.fishTable[i].Init(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(radius), x, y,
                            1.0, 0);
  }
}

void SwimAllFish() {
  const int count = world.fishCount;
  for (int i = 1; i <= count; ++i) {
    Fish& fish = world.fishTable[i];
    fish.Erase();
    fish.Update();
    fish.Show();
  }
}
