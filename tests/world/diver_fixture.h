// A diver alone under water on a fresh world, with keys to hold and release.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "machine/keyboard.h"
#include "support/fresh_program.h"
#include "support/keys.h"
#include "world/bodies.h"

class DiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    world.diver.Init(320, 300);
  }

  static Diver& diver() { return world.diver; }

  // A live pearl in entry i, as the level deal makes them.
  static Pearl& AddPearl(int i, std::uint8_t size, double x, double y) {
    Pearl& pearl = world.pearlTable[i];
    pearl.Init(static_cast<std::uint8_t>(i), size, x, y, 0, 0);
    if (world.pearlCount < i) world.pearlCount = static_cast<std::int16_t>(i);
    return pearl;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) world.diver.Update();
  }
};
