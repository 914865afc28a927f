// A fresh program with the menu entered, and helpers to hold keys between passes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "frontend/menu.h"
#include "machine/graphics.h"
#include "machine/keyboard.h"
#include "support/fresh_program.h"
#include "support/keys.h"

class MenuTest : public testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    menu = EnterMainMenu();
    menu.playGame = CountGame;
    gamesPlayed = 0;
  }

  static void Hold(const std::vector<std::uint16_t>& keys) {
    for (const std::uint16_t key : keys) HoldKey(key);
  }
  static void Release(const std::vector<std::uint16_t>& keys) {
    for (const std::uint16_t key : keys) ReleaseKey(key);
  }
  // One pass with the keys held through it, released afterwards.
  void PassWith(const std::vector<std::uint16_t>& keys) {
    Hold(keys);
    RunMenuPass(menu);
    Release(keys);
  }

  static void CountGame() { ++gamesPlayed; }

  // Whether the set pixels of the text, drawn alone, all show in the colour.
  static bool ShowsText(int x, int y, std::uint8_t horizontal, std::string_view text,
                        std::uint8_t colour) {
    GraphicsDevice alone;
    alone.InitGraph();
    alone.SetGraphMode(2);
    alone.ClearDevice();
    alone.SetTextJustify(horizontal, middleText);
    alone.SetColor(15);
    alone.OutTextXY(x, y, text);
    int set = 0;
    for (int py = 0; py < screenHeight; ++py) {
      for (int px = 0; px < screenWidth; ++px) {
        if (alone.Pixel(px, py) == 0) continue;
        ++set;
        if (graph.Pixel(px, py) != colour) return false;
      }
    }
    return set > 0;
  }

  // Whether any pixel of the box is drawn in the colour.
  static bool AnyPixelIn(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int py = y1; py <= y2; ++py) {
      for (int px = x1; px <= x2; ++px) {
        if (graph.Pixel(px, py) == colour) return true;
      }
    }
    return false;
  }

  static constexpr int cy = 239;
  MenuVariables menu;
  static inline int gamesPlayed = 0;
};
