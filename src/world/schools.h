// A fish among the other fish: its neighbours ahead, the pushes of fish that
// come close, the groups its neighbours form, the leader and the school pace.
#pragma once

#include <array>
#include <cstdint>

#include "world/bodies.h"

// Two reals of one fish step: a velocity or a sum of pushes.
struct Vec2 {
  double x = 0;
  double y = 0;
};

// Working tables of one Fish::Update; positions and labels run 1..30.
struct School {
  std::uint8_t neighbourCount = 0;
  std::array<std::uint8_t, MaxFish + 1> neighbours{};  // fishTable indices, in table order
  std::array<std::uint8_t, MaxFish + 1> groupLabel{};
  std::array<std::uint8_t, MaxFish + 1> groupSize{};  // by label

  // Finds the neighbours of fish among the live fish and adds to push the
  // shove of every fish that comes close.
  void Scan(const Fish& fish, Vec2& push);
  // The fishTable index of the fish to follow; needs a neighbour.
  std::uint8_t Leader();

 private:
  void Group();
  void Relabel(std::uint8_t oldLabel, std::uint8_t newLabel);
};

// Straight for the leader at school pace.
Vec2 SchoolVelocity(const Fish& fish, const Fish& leader);
