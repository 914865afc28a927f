// A fish among the other fish: neighbours, fish pushes, groups and leader.
#include "world/schools.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace {

// The ranges and floors here are squared distances, so they compare with DistSq results without a
// root.
constexpr std::int32_t neighbourRange = 10000;  // about 100 px
constexpr std::int32_t pushFloor = 25;          // closer than 5 px counts as 5
constexpr std::int32_t linkRange = 400;         // 20 px between members of a group
// About 3.2 px once the root is taken; it keeps SchoolVelocity from dividing by zero when both
// fish share a spot.
constexpr std::int32_t leaderFloor = 10;
constexpr double schoolSpeed = 1.1;

bool IsAhead(const Fish& fish, const Fish& other) {
  return fish.facingRight ? other.x > fish.x : other.x < fish.x;
}

}  // namespace

// Adds to the counts and to push without clearing them, so each fish step needs a fresh School. A
// neighbour starts as a group of one, labelled with its own position.
void School::Scan(const Fish& fish, Vec2& push) {
  for (int i = 1; i <= world.fishCount; ++i) {
    if (i == fish.slot) continue;
    const Fish& other = world.fishTable[i];
    std::int32_t dF = DistSq(fish.x, fish.y, other.x, other.y);
    if (dF < neighbourRange && other.facingRight == fish.facingRight && IsAhead(fish, other)) {
      ++neighbourCount;
      const std::uint8_t k = neighbourCount;
      neighbours[k] = static_cast<std::uint8_t>(i);
      groupLabel[k] = k;
      groupSize[k] = 1;
    }
    const int touching = fish.radius + other.radius;
    // Within twice the summed radii: radii 3 and 4 give 4 * 49 = 196, so the push starts below 14
    // px, whichever way the other fish faces.
    if (dF < 4 * (touching * touching)) {
      dF = std::max(dF, pushFloor);
      // Only the other fish's size weighs in the shove.
      const double w = static_cast<double>(15 * other.radius) / dF;
      push.x = push.x + w * (fish.x - other.x) / std::sqrt(static_cast<double>(dF));
      push.y = push.y + w * (fish.y - other.y) / std::sqrt(static_cast<double>(dF));
    }
  }
}

// The labels come by value because the loop overwrites the very entry the caller read oldLabel
// from.
void School::Relabel(std::uint8_t oldLabel, std::uint8_t newLabel) {
  for (int p = 1; p <= neighbourCount; ++p) {
    if (groupLabel[p] != oldLabel) continue;
    groupLabel[p] = newLabel;
    ++groupSize[newLabel];
    --groupSize[oldLabel];
  }
}

// Links chain: neighbours at x 0, 15 and 30 on one row become one group of 3, since 2 joins 1 and
// then 3 joins 2, though 1 and 3 are 30 px apart.
void School::Group() {
  for (int j = 1; j < neighbourCount; ++j) {
    for (int k = j + 1; k <= neighbourCount; ++k) {
      if (groupLabel[j] == groupLabel[k]) continue;
      const Fish& a = world.fishTable[neighbours[j]];
      const Fish& b = world.fishTable[neighbours[k]];
      if (DistSq(a.x, a.y, b.x, b.y) < linkRange) Relabel(groupLabel[k], groupLabel[j]);
    }
  }
}

// Returns the first member, in table order, of the largest group. Without a neighbour it would
// return the unset entry 0.
std::uint8_t School::Leader() {
  if (neighbourCount == 1) return neighbours[1];
  Group();
  std::uint8_t best = groupLabel[1];
  std::uint8_t leader = neighbours[1];
  // Strictly larger only: of equal groups the earliest keeps the lead.
  for (int j = 1; j <= neighbourCount; ++j) {
    if (groupSize[groupLabel[j]] > groupSize[best]) {
      best = groupLabel[j];
      leader = neighbours[j];
    }
  }
  return leader;
}

// The speed is 1.1 at any distance above the floor: a leader 3 right and 4 down gives root 5 and
// velocity (0.66, 0.88). Closer than the floor it shrinks towards zero.
Vec2 SchoolVelocity(const Fish& fish, const Fish& leader) {
  const std::int32_t dL = std::max(DistSq(fish.x, fish.y, leader.x, leader.y), leaderFloor);
  const double root = std::sqrt(static_cast<double>(dL));
  return Vec2{(leader.x - fish.x) / root * schoolSpeed, (leader.y - fish.y) / root * schoolSpeed};
}
