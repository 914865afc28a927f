// What the player may choose about the window program: how the window shows
// the picture, what losing the window does, and which keyboard keys and
// controller inputs hold each of the game's keys. The defaults are the
// program as it is without options.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/keyboard.h"
#include "machine/vision_palettes.h"

// The keys the game reads, in the order the config file lists them.
enum class GameKey : std::uint8_t { up, down, left, right, space, alt, ctrl, esc, enter };
inline constexpr int gameKeyCount = 9;

struct GameKeyInfo {
  std::string_view name;  // its key in the config file
  std::uint8_t make;      // the make code it holds in the key table
};

inline constexpr std::array<GameKeyInfo, gameKeyCount> gameKeys{{
    {"up", keyUp},
    {"down", keyDown},
    {"left", keyLeft},
    {"right", keyRight},
    {"space", keySpace},
    {"alt", keyAlt},
    {"ctrl", keyCtrl},
    {"esc", keyEsc},
    {"enter", keyEnter},
}};

// One list of input names per game key, in the order of GameKey.
using Bindings = std::array<std::vector<std::string>, gameKeyCount>;

// The keyboard's keys by SDL's names: the PC keyboard's own.
inline Bindings DefaultKeyBindings() {
  return {{{"Up", "Keypad 8"},
           {"Down", "Keypad 2"},
           {"Left", "Keypad 4"},
           {"Right", "Keypad 6"},
           {"Space"},
           {"Left Alt", "Right Alt"},
           {"Left Ctrl", "Right Ctrl"},
           {"Escape"},
           {"Return", "Keypad Enter"}}};
}

// A controller's buttons by SDL's names, and the stick's half-axes as the
// axis's name with - or +.
inline Bindings DefaultButtonBindings() {
  return {{{"dpup", "lefty-"},
           {"dpdown", "lefty+"},
           {"dpleft", "leftx-"},
           {"dpright", "leftx+"},
           {"a"},
           {"b"},
           {"x"},
           {"back"},
           {"start"}}};
}

inline constexpr int largestScale = 10;

struct WindowOptions {
  bool fullscreen = false;
  // The window's first size as a whole factor of 640 x 480 (made smaller
  // when the screen has no room); the picture takes the largest whole factor
  // that fits the window, or with `fill` the largest 4:3 area.
  int scale = 2;
  bool fill = false;
  // Given on the command line or in the config: the window's kept place
  // gives way to them, and a scale chosen keeps whole factors.
  bool fullscreenChosen = false;
  bool scaleChosen = false;
  std::string placeFile;         // where the window's place is kept; empty: nowhere
  std::string screenshotFolder;  // where F12 writes, made when missing; empty: here
  bool pauseOnFocusLoss = true;
  // Up and Down in the menu a press at a time, repeating while held.
  bool menuKeyRepeat = false;
  Bindings keys = DefaultKeyBindings();
  Bindings buttons = DefaultButtonBindings();
  // Share of a stick's travel (or a trigger's) that holds no key.
  double deadZone = 0.3;
  std::string mappingFile;                     // SDL controller mappings, read at start
  PaletteChoice palette = PaletteChoice::own;  // the RGB the 16 colours are shown in
};
