// How the window first opens: the place it was left in when that still fits
// a screen, else at the chosen factor, or on a screen that a whole factor
// leaves mostly empty at the largest size that fits, filled sharply; what
// the player chose on the command line or in the config wins.
#pragma once

#include <optional>
#include <vector>

#include "options/window_options.h"
#include "options/window_state.h"

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Screens {
  Area bounds;               // the first display, whole: what fullscreen fills
  Area usable;               // its part left to windows
  std::vector<Area> others;  // every display's bounds, the first too
};

struct FirstWindow {
  std::optional<WindowPlace> place;  // none: centred at the size below
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool fill = false;
};

// True where the largest whole factor leaves the picture at most two thirds
// of the screen's height (1366 x 768, 1280 x 720 and 1600 x 900 at 1).
bool WholeFactorLeavesScreenEmpty(int width, int height);

FirstWindow ChooseFirstWindow(const WindowOptions& options, const std::optional<WindowPlace>& kept,
                              const Screens& screens);
